/*
 * Keeps the remote values in memory and in a cache file, so that a run starts with what the last
 * good fetch brought. The constructor loads the cache; Fetch waits for the script, reads the
 * document afresh and replaces the values. A bad document throws, which Fetch turns into a logged
 * false.
 */
#include "platform/remote_config.h"

#include <stdexcept>

#include "engine/assets/asset_files.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::Global;

constexpr std::string_view kDocumentFile = "remote_config.json";
constexpr auto kShippedDocument = "config/remote_document.json";
constexpr std::string_view kLastFetchFile = "cache/remote_config.json";

FlatJson ReadDocument() {
    const std::string& path = Global<Settings>().Text("remote_config.file");
    if (path.empty()) {
        // A document in the data folder hides the shipped one. If it exists but cannot be read,
        // that is an error and not a reason to fall back.
        if (!Global<Files>().Exists(kDocumentFile)) return ParseFlatJson(engine::ReadAsset(kShippedDocument));
        const auto own = Global<Files>().Read(kDocumentFile, kSmallFileLimit);
        if (!own) throw std::runtime_error(fmt::format("cannot read {}", kDocumentFile));
        return ParseFlatJson(*own);
    }
    const auto text = ReadWholeFile(path, kSmallFileLimit);
    if (!text) throw std::runtime_error("cannot read " + path);
    return ParseFlatJson(*text);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
    try {
        values = ParseFlatJson(Global<Files>().Read(kLastFetchFile, kSmallFileLimit).value_or("{}"));
    } catch (const std::runtime_error& error) {
        engine::LogError("The stored remote configuration is damaged: {}", error.what());
    }
}

engine::Task<bool> LocalRemoteConfig::Fetch() {
    const bool answered = co_await script.Answer();
    if (!answered || !Global<Device>().IsNetworkReachable()) co_return false;
    try {
        FlatJson fetched = ReadDocument();
        // Comes before the move, which gives `fetched` away. A bad document has thrown by now, so
        // the earlier values stay.
        if (fetched != values) Global<Files>().Write(kLastFetchFile, WriteFlatJson(fetched));
        values = std::move(fetched);
        co_return true;
    } catch (const std::runtime_error& error) {
        engine::LogError("Remote configuration document: {}", error.what());
        co_return false;
    }
}

}  // namespace platform
