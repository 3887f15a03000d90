#include "core/ui/spending_guard.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"

namespace vantorel::ui {

bool SpendingGuard::IsDeliberate(const PointerEvent& tap) const {
    return tap.sincePreviousPress >= kSettleSeconds && tap.pressedAt >= standsSince + kSettleSeconds;
}

double SpendingGuard::TakesTapsFrom() const {
    return std::max(standsSince, Global<Input>().LastPressAt()) + kSettleSeconds;
}

void SpendingGuard::StandsFromNow() {
    standsSince = Time::RealNow();
}

}  // namespace vantorel::ui
