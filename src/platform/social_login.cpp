#include "platform/social_login.h"

#include <fmt/core.h>

#include "engine/runtime/global.h"
#include "platform/credentials.h"
#include "platform/device.h"

namespace platform {
namespace {

using engine::Global;

constexpr char kLoginSecret[] = "SocialLogin";
constexpr float kTimeoutSeconds = 10;

/// The FNV-1a hash of the name in lower case.
std::string IdOf(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : name) {
        hash = (hash ^ (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter)) * 0x100000001b3;
    }
    return fmt::format("{}", hash);
}

}  // namespace

bool LocalSocialLogin::IsLoggedIn() {
    return !AccountName().empty();
}

engine::Task<LoginAnswer> LocalSocialLogin::LogIn() {
    const engine::Task<std::string> sheet = nameSheet(AccountName());
    const std::string name = co_await sheet;
    if (name.empty()) co_return LoginAnswer{.cancelled = true};

    const bool answered = co_await script.AnswerWithin(kTimeoutSeconds);
    if (!answered || !Global<Device>().IsNetworkReachable()) co_return LoginAnswer{};
    AccountName() = name;
    Global<Credentials>().Set(kLoginSecret, name);
    co_return LoginAnswer{.account = SocialAccount{IdOf(name), name}};
}

void LocalSocialLogin::LogOut() {
    accountName = "";
    Global<Credentials>().Remove(kLoginSecret);
}

std::string& LocalSocialLogin::AccountName() {
    if (!accountName) accountName = Global<Credentials>().Get(kLoginSecret).value_or("");
    return *accountName;
}

}  // namespace platform
