#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

class SpotList;

/// Where a station's countdowns stand: on the food itself, or at a fixed place beside the spot it cooks on.
enum class TimerSide { OnItem, Right, Left };

/// The fixed places, in the world, of the countdowns that belong to a spot rather than to the food on it: a group
/// to the right of one line's spots and a group to the left of another's, each by spot index.
class TimerPositionHelper : public Component {
public:
    /// The kitchen's, made on first use.
    static TimerPositionHelper& Of(const Object& object);

    /// Places a countdown `offset` from each spot of `spots`, mirrored on the left. A line that is there already is
    /// left as it is; a group holds one line only, and a second one is a fault.
    void PlaceGroup(TimerSide side, const SpotList& spots, Vec2 offset);

    Vec2 GetRightTimerPosition(int index) const { return At(rightTimersGroup, index); }
    Vec2 GetLeftTimerPosition(int index) const { return At(leftTimersGroup, index); }
    Vec2 GetTimerPosition(TimerSide side, int index) const;

private:
    struct Group {
        Ref<const SpotList> spots;
        std::vector<Ref<Object>> anchors;
    };

    static Vec2 At(const Group& group, int index);

    Group rightTimersGroup;
    Group leftTimersGroup;
};

}  // namespace vantorel
