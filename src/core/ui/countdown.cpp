#include "core/ui/countdown.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace vantorel {

void CountdownBehaviour::SetTimer(int seconds) {
    remainingSeconds = std::max(0, seconds);
    oneSecond = 0;
    working = true;
}

void CountdownBehaviour::Update() {
    if (!working) return;
    if (remainingSeconds == 0) {
        working = false;
        OnCountdownEnd.Publish();
        return;
    }
    oneSecond += Time::Delta();
    if (oneSecond < 1) return;
    oneSecond = 0;
    OnTick.Publish(--remainingSeconds);
}

}  // namespace vantorel
