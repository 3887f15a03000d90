/*
 * Answers the cloud save requests, either by posting them to a web server or by playing that
 * server over a local folder. FolderCloudServer passes each request to AnswerCloudRequest, which
 * keeps a save file and a token file per account. Login must come first: it writes the token that
 * update and delete have to present.
 */
#include "platform/cloud_server.h"

#include <algorithm>
#include <random>

#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/flat_json.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::Global;
using namespace cloud_protocol;

constexpr std::string_view kFailure = "0";
/// A save in its text form, which takes more room than on the device.
constexpr std::size_t kSaveLimit = 16 << 20;

float TimeoutSeconds() {
    return static_cast<float>(Global<Settings>().Number("cloud_save.timeout"));
}

std::string Reply(std::string_view status) {
    return fmt::format(R"({{"status":"{}"}})", status);
}

/// An account id names its files, so it may be nothing but digits.
bool IsAccountId(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

std::string SaveFile(const std::string& account) {
    return account + ".save";
}

std::string TokenFile(const std::string& account) {
    return account + ".token";
}

// The save goes out as a text, so that a damaged one does not spoil the reply around it.
std::string LogIn(Files& storage, const std::string& account) {
    // Checked before the id becomes part of a file name, so that text such as "../1" never reaches
    // the storage.
    if (!IsAccountId(account)) return Reply(kFailure);
    const std::optional<std::string> save = storage.Read(SaveFile(account), kSaveLimit);
    // A save that exists but cannot be read is a failure. Answering without it would look like an
    // account that has no save yet.
    if (!save && storage.Exists(SaveFile(account))) return Reply(kFailure);

    std::random_device random;
    // The account, a dash and 16 hex digits, so later requests need only the token to name their
    // account. Each login overwrites the file, which ends the previous login's token.
    const std::string token = fmt::format("{}-{:08x}{:08x}", account, random(), random());
    if (!storage.Write(TokenFile(account), token, FileAccess::OwnerOnly)) return Reply(kFailure);
    FlatJson result{{kAccessToken, token}};
    if (save) result[kUserData] = *save;
    return fmt::format(R"({{"status":"{}","result":{}}})", kSuccess, WriteFlatJson(result));
}

}  // namespace

std::string AnswerCloudRequest(Files& storage, std::string_view scriptName, Form form) {
    if (scriptName == kLoginScript) return LogIn(storage, form[kAccountId]);

    const std::string token = form[kAccessToken];
    // "123-09ab..." gives "123". Without a dash the whole text is taken, and must still pass the
    // two checks below.
    const std::string account = token.substr(0, token.find('-'));
    if (!IsAccountId(account)) return Reply(kFailure);
    // A missing token file also compares unequal, so after a deletion the old token gets this same
    // answer.
    if (storage.Read(TokenFile(account), kSmallFileLimit) != token) return Reply(kTokenReplaced);

    // Stays false for a script name that matches neither line, which is then answered as a
    // failure.
    bool done = false;
    if (scriptName == kUpdateScript) done = storage.Write(SaveFile(account), form[kUserData]);
    // The save goes first: if it cannot be removed, the token file is left and the same login can
    // ask again.
    if (scriptName == kDeleteScript) done = storage.Remove(SaveFile(account)) && storage.Remove(TokenFile(account));
    return Reply(done ? kSuccess : kFailure);
}

engine::Task<std::string> HttpCloudServer::Post(std::string scriptName, Form form) {
    const HttpRequest request{.url = Global<Settings>().Text("cloud_save.url") + scriptName,
                              .form = std::move(form),
                              .timeoutSeconds = TimeoutSeconds()};
    const HttpResponse response = co_await Fetch(request);
    // A failure is only logged; the caller gets whatever body came with it.
    if (!response.Ok()) engine::LogError("Cloud save, {}: {}", scriptName, response.error);
    co_return response.body;
}

engine::Task<std::string> FolderCloudServer::Post(std::string scriptName, Form form) {
    const bool answered = co_await script.AnswerWithin(TimeoutSeconds());
    try {
        // Thrown so that a silent server, an unreachable network and a runtime error from the
        // storage all end in the same log line and empty reply.
        if (!answered || !Global<Device>().IsNetworkReachable()) throw std::runtime_error("no answer");
        DiskFiles storage(folder);
        co_return AnswerCloudRequest(storage, scriptName, std::move(form));
    } catch (const std::runtime_error& error) {
        engine::LogError("Cloud save, {}: {}", scriptName, error.what());
    }
    co_return std::string();
}

}  // namespace platform
