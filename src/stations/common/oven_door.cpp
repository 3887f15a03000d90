#include "stations/common/oven_door.h"

namespace vantorel {

void OvenDoor::SingleClick() {
    // No feedback: a full oven just bakes on.
    if (!ovens->At(oven).item) supply->PutOnPan(oven);
}

}  // namespace vantorel
