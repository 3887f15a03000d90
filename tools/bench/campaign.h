#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace bench {

/// The levels of a kitchen that the benchmark plays.
struct KitchenLevels {
    std::string scene;
    /// By its table, the level with the most dishes ordered a minute; of equals, the later.
    int busiest = 0;
    int last = 0;
};

/// Every kitchen that can be played, in play order. Waits for the game to read its general tables.
std::vector<KitchenLevels> Kitchens(vantorel::driver::Driver& player);

/// A save in which every room that can be is finished and the thanks for it read: the lobby at its fullest.
vantorel::driver::DriverOptions FinishedBuilding();

}  // namespace bench
