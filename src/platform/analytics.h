#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/task.h"
#include "platform/service_script.h"

namespace platform {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// The service that counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;
    /// Whether the device has what this service and remote configuration need.
    virtual engine::Task<bool> CheckDependencies() = 0;
    /// Throws std::runtime_error when the service does not take the event.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The service that links installs, milestones and purchases to the adverts that led to them.
class Attribution {
public:
    struct Revenue {
        double amount = 0;
        std::string currency;
    };
    struct Event {
        std::string token;
        EventParameter partnerParameter;
        std::optional<Revenue> revenue;
    };

    virtual ~Attribution() = default;
    virtual void Start(const std::string& appToken, const std::string& environment) = 0;
    virtual void Track(const Event& event) = 0;
};

/// Both local backends append to this file of the data folder, one JSON object a line.
inline constexpr const char* kAnalyticsFile = "analytics.jsonl";

class LocalAnalytics : public Analytics {
public:
    engine::Task<bool> CheckDependencies() override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    /// The events of this run that have that name, oldest first.
    std::vector<EventParameters> Sent(const std::string& name) const;

    /// Starts from the setting "analytics.behaviour".
    ServiceScript script = ServiceScript::FromSettings("analytics.behaviour");

private:
    std::vector<std::pair<std::string, EventParameters>> sent;
};

/// Tokens are secrets, so they are left out of the file.
class LocalAttribution : public Attribution {
public:
    void Start(const std::string& appToken, const std::string& environment) override;
    void Track(const Event& event) override;
};

}  // namespace platform
