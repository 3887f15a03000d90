/*
 * Keeps one component under the scene root that turns a side and a spot index into a world
 * position for a countdown. PlaceGroup has to run for a side before that side is asked for a
 * position, because it creates the anchors that the getters read.
 */
#include "stations/common/timer_position_helper.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/search.h"
#include "stations/common/spot_list.h"

namespace vantorel {

TimerPositionHelper& TimerPositionHelper::Of(const Object& object) {
    Object& root = object.GetScene().Root();
    if (auto* helper = FindInChildren<TimerPositionHelper>(root)) return *helper;
    return root.AddChild("TimerPositions").Add<TimerPositionHelper>();
}

void TimerPositionHelper::PlaceGroup(TimerSide side, const SpotList& spots, Vec2 offset) {
    if (side == TimerSide::OnItem) return;
    Group& group = side == TimerSide::Right ? rightTimersGroup : leftTimersGroup;
    // Several callers may place the same line; the repeat ends here, so its anchors are not added
    // twice and the first offset stays.
    if (group.spots.Get() == &spots) return;
    const char* name = side == TimerSide::Right ? "Right" : "Left";
    if (group.spots) {
        throw std::logic_error(fmt::format("the {} timers already stand beside {}, not {}", name,
                                           group.spots->GetObject().Name(), spots.GetObject().Name()));
    }
    group.spots = spots;
    // The sign of offset.x is dropped: an x of 0.8 or -0.8 gives +0.8 on the right and -0.8 on the
    // left.
    const Vec2 beside{side == TimerSide::Right ? std::abs(offset.x) : -std::abs(offset.x), offset.y};
    Object& anchors = GetObject().AddChild(name);
    for (int index = 0; index < spots.Count(); ++index) {
        Object& anchor = anchors.AddChild(fmt::format("{}", index));
        // The position is worked out once, so an anchor does not follow a spot that moves later.
        anchor.SetWorldPosition(spots.At(index).spawnPoint->WorldPosition() + beside);
        group.anchors.emplace_back(anchor);
    }
}

Vec2 TimerPositionHelper::GetTimerPosition(TimerSide side, int index) const {
    return side == TimerSide::Right ? GetRightTimerPosition(index) : GetLeftTimerPosition(index);
}

Vec2 TimerPositionHelper::At(const Group& group, int index) {
    // An empty group, one not placed yet, fails here for every index.
    if (index < 0 || index >= static_cast<int>(group.anchors.size())) {
        throw std::out_of_range(fmt::format("no timer place {} of {}", index, group.anchors.size()));
    }
    return group.anchors[static_cast<std::size_t>(index)]->WorldPosition();
}

}  // namespace vantorel
