// Opening the chests of a chest challenge.

#include <fmt/format.h>

#include "driver/journey/moves.h"

namespace vantorel::driver {
namespace {

bool OpenChest(Driver& driver) {
    for (const char* chest : {"Chest1", "Chest2", "Chest3"}) {
        if (TryTap(driver, fmt::format("ChestChallengePopup/{}/Open", chest))) return true;
    }
    return false;
}

const Move kOpenChest{Turn::Popup, "open chest", OpenChest};

}  // namespace
}  // namespace vantorel::driver
