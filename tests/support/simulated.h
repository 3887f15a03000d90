#pragma once

// The stand-ins for outside services that many tests look at.

#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/url_opener.h"

namespace vantorel {

inline platform::FixedClock& Clock() {
    return platform::Simulated<platform::FixedClock, platform::Clock>();
}

/// The parameters of each analytics event of that name, oldest first.
inline std::vector<platform::EventParameters> Sent(const std::string& event) {
    return platform::Simulated<platform::LocalAnalytics, platform::Analytics>().Sent(event);
}

inline std::vector<std::string> OpenedPages() {
    return platform::Simulated<platform::RecordingUrlOpener, platform::UrlOpener>().opened;
}

}  // namespace vantorel
