#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/global.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {

/// Where a simulated clock starts unless told otherwise: noon on Wednesday, 4 March 2026.
inline constexpr UtcTime kDefaultFixedTime =
    std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);

/// Makes `Backend` a global of its own and provides it as `Interface` too, so that what needs more of it than the
/// interface asks for it as what it is (`engine::FindGlobal<LocalStore>()`), with no cast back from the interface.
template <class Interface, class Backend = Interface, class... Args>
Backend& Use(Args&&... args) {
    Backend& backend = engine::Provide<Backend>(std::make_unique<Backend>(std::forward<Args>(args)...));
    if constexpr (!std::is_same_v<Interface, Backend>) engine::ProvideAs<Interface>(backend);
    return backend;
}

/// Makes the Files of the data folder, with `Use<Files, Backend>(folder)`.
using FilesMaker = std::function<Files&(const std::string& folder)>;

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

/// The stand-in behind an interface in a simulated run: `Simulated<FixedClock, Clock>().Advance(3600)`. Throws
/// std::logic_error where the interface has another backend.
template <class Fake, class Interface>
Fake& Simulated() {
    Fake* fake = engine::FindGlobal<Fake>();
    const Interface* asInterface = fake;
    if (!fake || asInterface != &engine::Global<Interface>()) {
        throw std::logic_error(std::string("no ") + typeid(Fake).name() + " behind " + typeid(Interface).name());
    }
    return *fake;
}

}  // namespace platform
