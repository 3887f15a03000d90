#pragma once

#include "engine/tasks/task.h"
#include "platform/flat_json.h"
#include "platform/service_script.h"

namespace platform {

/// The service through which the maker changes values without an update of the game.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    /// The values of the last fetch that succeeded, in this run or an earlier one.
    virtual const FlatJson& Values() const = 0;
    /// Asks for the current document, and says whether it came. It may take any time.
    virtual engine::Task<bool> Fetch() = 0;
};

/// Fetches from a JSON file: the one named by the setting "remote_config.file", or else "remote_config.json" in the
/// data folder, or else assets/config/remote_document.json.
class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig();
    const FlatJson& Values() const override { return values; }
    engine::Task<bool> Fetch() override;

    ServiceScript script = ServiceScript::FromSettings("remote_config.behaviour");

private:
    FlatJson values;
};

}  // namespace platform
