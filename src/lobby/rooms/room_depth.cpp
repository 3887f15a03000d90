/*
 * Gives an object its drawing order from its room layer and the height of its feet; SortByFeet
 * renews it in LateUpdate.
 */
#include "lobby/rooms/room_depth.h"

#include <cmath>

#include "core/layers.h"
#include "engine/scene/object.h"

namespace vantorel {

namespace {

constexpr float kOrdersPerUnit = 100;
/// Far more than the grounds are tall.
constexpr int kOrdersPerLayer = 100'000;

}  // namespace

void SortInRoom(Object& object, RoomLayer roomLayer, float footY) {
    // Standing feet at y 1.5 give order -150 and at y -2 give 200, so the lower ones are nearer.
    const int band = static_cast<int>(roomLayer) - static_cast<int>(RoomLayer::standing);
    const Sorting sorting{layer::kDefault,
                          band * kOrdersPerLayer - static_cast<int>(std::lround(footY * kOrdersPerUnit))};
    if (object.OwnSorting() != sorting) object.SetSorting(sorting.layer, sorting.order);
}

void SortByFeet::LateUpdate() {
    SortInRoom(GetObject(), RoomLayer::standing, GetObject().WorldPosition().y);
}

}  // namespace vantorel
