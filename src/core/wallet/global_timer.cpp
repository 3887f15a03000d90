#include "core/wallet/global_timer.h"

#include "core/events/core_events.h"
#include "core/wallet/lives.h"
#include "core/wallet/play_time.h"
#include "engine/runtime/time.h"

namespace vantorel {

void GlobalTimer::DoOnAwake() {
    GetObject().Add<PlayTime>();
}

void GlobalTimer::Update() {
    if (globalTimer < 1) {
        globalTimer += Time::RealDelta();
        return;
    }
    globalTimer = 0;
    GetEvent<GlobalTimerUpdatedEvent>().InvokeForGlobal();
    // After the event's subscribers, which read the lives as they stood before this second.
    Global<Lives>().TickLives();
}

}  // namespace vantorel
