/*
 * Small steps for level controllers: a once-only opening report and a switch for multi-touch.
 */
#include "stations/common/controller_parts.h"

#include "core/save/gprefs.h"
#include "core/services/analytics.h"
#include "engine/input/input.h"
#include "engine/runtime/global.h"

namespace vantorel {

void MarkRestaurantOpened(std::string_view markKey, std::string_view eventName) {
    if (GPrefs::ClaimOnce(markKey)) FirebaseManager::SendIfAgreed(eventName);
}

void SingleTouchOnly::Awake() {
    Global<Input>().SetMultiTouchEnabled(false);
}

void SingleTouchOnly::OnDestroy() {
    // The setting belongs to the global input, so it would otherwise outlast this component.
    Global<Input>().SetMultiTouchEnabled(true);
}

}  // namespace vantorel
