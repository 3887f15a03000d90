#pragma once

#include <string>

namespace platform {

class Settings;

/// Facts about the device and the build. The settings can override each of them but the version.
class Device {
public:
    explicit Device(const Settings& settings) : settings(settings) {}

    /// The local services count as a network, so this is true unless "network.reachable" is off.
    bool IsNetworkReachable() const;
    int SystemMemoryMb() const;
    /// The version of the phone's system.
    int ApiLevel() const;
    /// The user's language as a two-letter code such as "es"; possibly one that the game does not speak.
    std::string LanguageCode() const;
    bool IsDebugBuild() const;
    /// Dotted whole numbers, such as "9.2.0".
    static std::string AppVersion();

private:
    const Settings& settings;
};

}  // namespace platform
