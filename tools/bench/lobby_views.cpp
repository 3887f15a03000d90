/*
 * Moves the lobby's camera and finds where its rooms lie, for measurements that look at one room
 * after another. OpenLobby comes first, since the camera and the rooms are reached through the
 * ReferenceHolder instance. The areas built from the rooms' sprites then serve to name a point and
 * to bound a pan.
 */
#include "lobby_views.h"

#include <algorithm>
#include <optional>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_loader.h"

namespace bench {
namespace {

using namespace vantorel;

/// Steps of a pan over the building, as a share of the view.
constexpr float kPanStep = 0.5f;

}  // namespace

CameraHandler& LobbyCamera() {
    return *ReferenceHolder::instance()->LobbyCameraHandler();
}

std::vector<Area> Areas() {
    std::vector<Area> areas;
    for (const Ref<RoomLoader>& loader : ReferenceHolder::instance()->RoomLoaders()) {
        // Stays empty for a room without sprites, which is then left out rather than listed with a
        // zero rectangle.
        std::optional<Rect> area;
        for (const SpriteRenderer* sprite : FindAll<SpriteRenderer>(&loader->GetObject())) {
            const Rect bounds = sprite->WorldBounds();
            area = area ? Rect{glm::min(area->min, bounds.min), glm::max(area->max, bounds.max)} : bounds;
        }
        if (area) areas.push_back({loader->GetObject().Name(), *area});
    }
    return areas;
}

// The name returned lives in the given list, which must not be empty and must outlive it.
const std::string& Nearest(const std::vector<Area>& areas, Vec2 point) {
    const auto distance = [&](const Area& area) { return glm::length(area.bounds.Center() - point); };
    return std::ranges::min_element(areas, {}, distance)->name;
}

void OpenLobby(driver::Driver& player) {
    player.Run("until Play\ntap Play\nuntil Tablet\nwait 2");
}

void Pan(driver::Driver& player, const std::vector<Area>& areas, float size, const std::function<void(Vec2)>& step) {
    Rect building = areas.front().bounds;
    for (const Area& area : areas) {
        building = {glm::min(building.min, area.bounds.min), glm::max(building.max, area.bounds.max)};
    }
    // Steps overlap by half the size: with size 6, x goes 0, 3, 6, 9 over a building from 0 to 10.
    // The size must be above zero, or the loops never end.
    for (float y = building.min.y; y <= building.max.y; y += size * kPanStep) {
        for (float x = building.min.x; x <= building.max.x; x += size * kPanStep) {
            LobbyCamera().SetView({{x, y}, size});
            player.Frames();
            step({x, y});
        }
    }
}

}  // namespace bench
