#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace vantorel {

/// The season pass's markers for its lessons: the collectables, the row of gold rewards and the ticket offer.
class SeasonPopupTutorialHelper : public Component {
public:
    Ref<Object> tutorialGoldRewardsPosition;
    Ref<Object> tutorialGoldTicketPosition;
    Ref<Object> tutorialSeasonCoinsPosition;
};

}  // namespace vantorel
