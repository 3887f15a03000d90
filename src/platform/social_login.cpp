/*
 * Stages a login in which the name is the account. AccountName reads the stored record once and
 * keeps it in memory, and the other methods go through it or replace what it holds. LogIn asks for
 * a name, waits for the script, and only then changes the login in memory and in the credentials.
 */
#include "platform/social_login.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/credentials.h"
#include "platform/device.h"

namespace platform {
namespace {

using engine::Global;

constexpr float kTimeoutSeconds = 10;

/// The FNV-1a hash of the name in lower case: digits only, as the cloud save wants.
std::string IdOf(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : name) {
        // Only A to Z are folded, so "Ann" and "ann" share an id; other bytes count as they are.
        hash = (hash ^ (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter)) * 0x100000001b3;
    }
    return fmt::format("{}", hash);
}

}  // namespace

LocalLogin::LocalLogin(std::string secret, std::string_view behaviour, std::string idSalt)
    : script(ServiceScript::FromSettings(behaviour)), secret(std::move(secret)), idSalt(std::move(idSalt)) {}

bool LocalLogin::IsLoggedIn() {
    return !AccountName().empty();
}

bool LocalLogin::IsLoginLost() {
    // Called for its effect: the first read of the record is what sets `isLost`.
    AccountName();
    return isLost;
}

engine::Task<LoginAnswer> LocalLogin::LogIn(SocialLogin::NameSheet sheet) {
    const engine::Task<std::string> asking = sheet(AccountName());
    const std::string name = co_await asking;
    if (name.empty()) co_return LoginAnswer{.cancelled = true};

    const bool answered = co_await script.AnswerWithin(kTimeoutSeconds);
    // Neither an account nor `cancelled` means failure. Nothing has been changed yet, so an
    // earlier login stays.
    if (!answered || !Global<Device>().IsNetworkReachable()) co_return LoginAnswer{};
    AccountName() = name;
    Global<Credentials>().Set(secret, name);
    co_return LoginAnswer{.account = SocialAccount{IdOf(idSalt + name), name}};
}

void LocalLogin::LogOut() {
    // Empty and not unset: unset would make AccountName read the credentials again.
    accountName = "";
    Global<Credentials>().Remove(secret);
}

std::string& LocalLogin::AccountName() {
    if (accountName) return *accountName;
    auto& credentials = Global<Credentials>();
    accountName = credentials.Get(secret).value_or("");
    // LogIn never stores an empty name, so a record that yields one could not be read. Once it is
    // removed, the next run finds none and reports no loss.
    if (accountName->empty() && credentials.Has(secret)) {
        engine::LogError("The record of the sign-in, {}, cannot be read, so the player is signed out", secret);
        credentials.Remove(secret);
        isLost = true;
    }
    return *accountName;
}

}  // namespace platform
