/*
 * Passes events on to the platform's analytics.
 */
#include "core/analytics/analytics.h"

#include "core/analytics/agreement_state.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"

namespace vantorel::FirebaseManager {

void SendIfAgreed(std::string_view eventName, const EventParameters& parameters) {
    // Consent is read for each event, so a new answer takes effect with the very next one.
    if (AgreementStateHolder::IsAgreementAccepted()) SendEvent(eventName, parameters);
}

void SendEvent(std::string_view eventName, const EventParameters& parameters) {
    // An event without a name is dropped with no log line.
    if (eventName.empty()) return;
    try {
        Global<platform::Analytics>().LogEvent(std::string(eventName), parameters);
    } catch (const std::runtime_error& error) {
        LogError("{}", error.what());
    }
}

}  // namespace vantorel::FirebaseManager
