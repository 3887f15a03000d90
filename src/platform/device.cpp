#include "platform/device.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/settings.h"

namespace platform {

bool Device::IsNetworkReachable() const {
    return settings.Flag("network.reachable");
}

int Device::SystemMemoryMb() const {
    constexpr long kMegabyte = 1024 * 1024;
    const int chosen = static_cast<int>(settings.Number("device.memory_mb"));
    return chosen > 0 ? chosen : static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

int Device::ApiLevel() const {
    return static_cast<int>(settings.Number("device.api_level"));
}

std::string Device::LanguageCode() const {
    const std::string& chosen = settings.Text("device.language");
    if (!chosen.empty()) return chosen;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && locale[0] != '\0') return std::string(locale).substr(0, 2);
    }
    return "en";
}

bool Device::IsDebugBuild() const {
    return settings.Flag("debug");
}

std::string Device::AppVersion() {
    return VANTOREL_VERSION;
}

}  // namespace platform
