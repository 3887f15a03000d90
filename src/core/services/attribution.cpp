/*
 * Starts the attribution service and sends it events. Both public calls go through Track, which
 * looks up the event's secret in the settings and sends it with the name and value as a pair; a
 * purchase adds its revenue and has a fixed name.
 */
#include "core/services/attribution.h"

#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace vantorel {
namespace {

using platform::Attribution;

void Track(AdjustEventsManager::EventToken token, std::string_view name, std::string_view value,
           std::optional<Attribution::Revenue> revenue) {
    const std::string& secret = Global<platform::Settings>().Text(token.setting);
    Global<Attribution>().Track({secret, {std::string(name), std::string(value)}, std::move(revenue)});
    // Logs the name and the value, but not the secret.
    Log("Attribution event {}: {}", name, value);
}

}  // namespace

void AdjustManager::InitializeAdjust() {
    // Debug builds report to the sandbox, apart from the events of real players.
    const bool debug = Global<platform::Device>().IsDebugBuild();
    Global<Attribution>().Start(Global<platform::Settings>().Text("attribution.app_token"),
                                debug ? "sandbox" : "production");
}

namespace AdjustEventsManager {

void CallCustomEvent(EventToken eventToken, std::string_view eventName, std::string_view message) {
    Track(eventToken, eventName, message, std::nullopt);
}

void CallRevenueEvent(EventToken eventToken, double revenue, std::string_view currency,
                      std::string_view transactionId) {
    // The transaction id takes the place of the message as the event's value.
    Track(eventToken, "in_apps_purchase", transactionId, Attribution::Revenue{revenue, std::string(currency)});
}

std::string message(std::string_view text) {
    return "User " + std::string(text);
}

}  // namespace AdjustEventsManager
}  // namespace vantorel
