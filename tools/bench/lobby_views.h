#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/base/geometry.h"

namespace vantorel {
class CameraHandler;
}

namespace bench {

/// A room of the lobby, by where its pictures are in the world.
struct Area {
    std::string name;
    engine::Rect bounds;
};

vantorel::CameraHandler& LobbyCamera();
/// Every room that has pictures.
std::vector<Area> Areas();
/// The area whose centre is nearest to a point.
const std::string& Nearest(const std::vector<Area>& areas, engine::Vec2 point);
/// From the main menu, until the tablet shows.
void OpenLobby(vantorel::driver::Driver& player);
/// Across the whole building row by row, a frame to each step as a player's drag would go.
void Pan(vantorel::driver::Driver& player, const std::vector<Area>& areas, float size,
         const std::function<void(engine::Vec2)>& step);

}  // namespace bench
