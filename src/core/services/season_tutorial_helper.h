#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The season pass's markers for its lessons: the collectables, the row of gold rewards and the ticket offer.
class SeasonPopupTutorialHelper : public Component {
public:
    Vec2 GetGoldRewardsPosition() const { return PositionOf(tutorialGoldRewardsPosition); }
    Vec2 GetGoldTicketPosition() const { return PositionOf(tutorialGoldTicketPosition); }
    Vec2 GetSeasonCoinsPosition() const { return PositionOf(tutorialSeasonCoinsPosition); }

    Ref<Object> tutorialGoldRewardsPosition;
    Ref<Object> tutorialGoldTicketPosition;
    Ref<Object> tutorialSeasonCoinsPosition;

private:
    static Vec2 PositionOf(const Ref<Object>& marker) { return marker ? marker->WorldPosition() : Vec2{0, 0}; }
};

}  // namespace vantorel
