/*
 * Stands in for the analytics and attribution services by writing their events to a local file.
 * Both classes build a parameter list and pass it to AppendEvent, which turns it into one line of
 * JSON. LocalAnalytics also keeps the events that were written, so that Sent can look them up, and
 * its script decides whether the service appears to work.
 */
#include "platform/analytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/runtime/global.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/flat_json.h"

namespace platform {
namespace {

// Text is quoted and escaped, numbers are written bare. JSON has no form for infinity or NaN, so
// those become null and the line stays readable.
std::string ValueJson(const EventParameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return QuoteJson(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&parameter.value)) return std::to_string(*whole);
    const double number = std::get<double>(parameter.value);
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

bool AppendEvent(std::string_view service, std::string_view name, const EventParameters& parameters) {
    std::vector<std::string> members;
    for (const EventParameter& parameter : parameters) {
        members.push_back(QuoteJson(parameter.name) + ":" + ValueJson(parameter));
    }
    // Cut to whole seconds, so the stamp has no fraction.
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Global<Clock>().UtcNow());
    // Doubled braces print as single ones. The service name goes in unescaped, so it must be plain
    // text such as the literals passed below.
    const std::string line =
        fmt::format(R"({{"time":"{:%FT%TZ}","service":"{}","event":{},"parameters":{{{}}}}})",
                    fmt::gmtime(now.time_since_epoch().count()), service, QuoteJson(name), fmt::join(members, ","));
    return engine::Global<Files>().Append(kAnalyticsFile, line + "\n");
}

}  // namespace

engine::Task<bool> LocalAnalytics::CheckDependencies() {
    return script.Answer();
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // A scripted failure throws before anything is written or remembered.
    if (script.fails) throw std::runtime_error("The analytics service did not take " + name);
    // A file that cannot be written loses the event, which the files have said once for all the events that follow.
    if (AppendEvent("analytics", name, parameters)) sent.emplace_back(name, parameters);
}

std::vector<EventParameters> LocalAnalytics::Sent(const std::string& name) const {
    std::vector<EventParameters> found;
    for (const auto& [eventName, parameters] : sent) {
        if (eventName == name) found.push_back(parameters);
    }
    return found;
}

void LocalAttribution::Start(const std::string&, const std::string& environment) {
    AppendEvent("attribution", "session", {{"environment", environment}});
}

void LocalAttribution::Track(const Event& event) {
    // The partner parameter serves twice: its name is also the event's name. Revenue, when
    // present, adds the amount and currency after it.
    EventParameters parameters = {event.partnerParameter};
    if (event.revenue) {
        parameters.push_back({"revenue", event.revenue->amount});
        parameters.push_back({"currency", event.revenue->currency});
    }
    AppendEvent("attribution", event.partnerParameter.name, parameters);
}

}  // namespace platform
