#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/global.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {

/// Where a simulated clock starts unless told otherwise: noon on Wednesday, 4 March 2026.
inline constexpr UtcTime kDefaultFixedTime =
    std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);

/// Makes the Files of the data folder.
using FilesMaker = std::function<std::unique_ptr<Files>(const std::string& folder)>;

struct PlatformOptions {
    /// Empty: a temporary folder that ends with the runtime.
    std::string dataDir;
    /// Empty: DiskFiles. A test gives files whose disk it can fill.
    FilesMaker files;
    Settings settings;
    /// A repeatable run that touches nothing outside its data folder, but for the servers that the settings name:
    /// FixedClock, FileCredentials, RecordingUrlOpener, and an English device with plenty of memory.
    bool simulated = true;
    UtcTime fixedTime = kDefaultFixedTime;
};

/// Gives the current runtime every platform service, for `Global<platform::X>()`. The game does this itself; a test
/// that has only a Runtime calls it without arguments. Throws std::runtime_error for an unusable data folder.
void ProvidePlatform(const PlatformOptions& options = {});

/// The stand-in behind an interface in a simulated run: `Simulated<FixedClock, Clock>().Advance(3600)`.
template <class Fake, class Interface>
Fake& Simulated() {
    return dynamic_cast<Fake&>(engine::Global<Interface>());
}

}  // namespace platform
