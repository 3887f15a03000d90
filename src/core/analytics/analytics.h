#pragma once

#include <string_view>

#include "core/analytics/analytics_events.h"
#include "core/prelude.h"
#include "platform/analytics.h"

namespace vantorel {

using platform::EventParameters;

/// Analytics. Sending never fails: an event that the service refuses is logged and lost.
namespace FirebaseManager {

/// The usual way to report; it does nothing unless the player has accepted the agreement.
/// `SendIfAgreed(NewFirebaseEvents::level_start, {{"level", 12}, {"tutorial", "false"}})`
void SendIfAgreed(std::string_view eventName, const EventParameters& parameters = {});
/// Only for the few events that need no consent: the first open, loading times, the consent answers, play-time
/// milestones, purchases, and those that go with an attribution event.
void SendEvent(std::string_view eventName, const EventParameters& parameters = {});

/// The start-up step, after the save is loaded: reports the first open and sets up remote configuration. When it ends,
/// the configuration has been applied, even if the services fail or never answer. It throws only for a mistake in the
/// built-in defaults.
Task<void> Init();

}  // namespace FirebaseManager
}  // namespace vantorel
