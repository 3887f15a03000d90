/*
 * Switches multi-touch off globally on waking, and on again when destroyed, whatever it was
 * before.
 */
#include "stations/common/single_touch.h"

#include "engine/input/input.h"
#include "engine/runtime/global.h"

namespace vantorel {

void SingleTouchOnly::Awake() {
    Global<Input>().SetMultiTouchEnabled(false);
}

void SingleTouchOnly::OnDestroy() {
    Global<Input>().SetMultiTouchEnabled(true);
}

}  // namespace vantorel
