// The desktop's keyring; a build without libsecret keeps its secrets in FileCredentials alone.
#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "platform/credentials.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kKeyringPatience{2};
constexpr const char* kAccount = "account";
const SecretSchema kSchema = {"game.vantorel.Secret", SECRET_SCHEMA_NONE, {{kAccount, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// An empty file that says the keyring holds this secret. Without it the keyring is not asked, so a player who never
/// signs in never waits for it, and a removal holds even while the keyring is away.
std::string MarkerOf(const std::string& name) {
    return FileCredentials::FileOf(name) + ".in-keyring";
}

}  // namespace

KeyringCredentials::KeyringCredentials(Files& files)
    : fallback(files), files(files), keyringAnswers(std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {}

std::optional<std::string> KeyringCredentials::Get(const std::string& name) {
    return files.Exists(MarkerOf(name)) ? Ask(Action::Lookup, name) : fallback.Get(name);
}

bool KeyringCredentials::Has(const std::string& name) {
    return files.Exists(MarkerOf(name)) || fallback.Has(name);
}

bool KeyringCredentials::Set(const std::string& name, const std::string& secret) {
    if (Ask(Action::Store, name, secret) && files.Write(MarkerOf(name), "")) {
        fallback.Remove(name);
        return true;
    }
    return fallback.Set(name, secret) && files.Remove(MarkerOf(name));
}

void KeyringCredentials::Remove(const std::string& name) {
    if (files.Exists(MarkerOf(name))) Ask(Action::Clear, name);
    files.Remove(MarkerOf(name));
    fallback.Remove(name);
}

std::optional<std::string> KeyringCredentials::Ask(Action action, const std::string& name, const std::string& secret) {
    if (!keyringAnswers) return std::nullopt;
    // A locked keyring waits for a password for ever, so the call runs on a thread that can be left behind.
    std::packaged_task call(&AskAndWait);
    auto answer = call.get_future();
    std::thread(std::move(call), action, files.Folder() + "/" + name, secret).detach();
    if (answer.wait_for(kKeyringPatience) == std::future_status::ready) return answer.get();
    engine::LogWarning("The keyring does not answer; secrets go to the data folder");
    keyringAnswers = false;
    return std::nullopt;
}

std::optional<std::string> KeyringCredentials::AskAndWait(Action action, std::string account, std::string secret) {
    const char* id = account.c_str();
    if (action == Action::Lookup) {
        gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAccount, id, nullptr);
        if (!found) return std::nullopt;
        std::string copy = found;
        secret_password_free(found);
        return copy;
    }
    const bool done = action == Action::Store
                          ? secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Vantorel", secret.c_str(),
                                                       nullptr, nullptr, kAccount, id, nullptr)
                          : secret_password_clear_sync(&kSchema, nullptr, nullptr, kAccount, id, nullptr);
    return done ? std::optional<std::string>("") : std::nullopt;
}

}  // namespace platform
