/*
 * Puts the batch oven on a switch of its own: when set, start-up and a taken portion each ask for
 * a load, and a cooked batch tries to serve itself.
 */
#include "stations/burger/fries.h"

#include "engine/tasks/waits.h"

namespace vantorel {

void Fries::Awake() {
    BatchOven::Awake();
    if (autoStartFries) After(this, kSelfStartDelay, [this] { Load(); });
}

void Fries::OnCooked() {
    BatchOven::OnCooked();
    if (autoStartFries) TryTakeOut();
}

void Fries::OnCupTaken() {
    if (autoStartFries) Load();
}

}  // namespace vantorel
