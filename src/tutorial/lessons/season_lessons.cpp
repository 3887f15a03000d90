// The lessons of the season pass: its snowflakes, its gold rewards and the ticket that opens them.

#include "core/services/season_event.h"
#include "core/services/season_tutorial_helper.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"

namespace vantorel::lessons {
namespace {

using enum TutorialScreenType;

constexpr Vec2 kBesideCoins{400, 40};
constexpr Vec2 kAboveGoldRewards{-60, 330};
constexpr Vec2 kBesideTicket{-420, 40};

/// The pass's marker, or the pass itself when the marker is not set, so that the hole stands in its middle.
Anchor Marker(Ref<Object> SeasonPopupTutorialHelper::*marker) {
    return [marker]() -> Object& {
        SeasonPopupTutorialHelper& helper = anchors::First<SeasonPopupTutorialHelper>();
        const Ref<Object>& target = helper.*marker;
        return target ? *target : helper.GetObject();
    };
}

/// Its close opens the ticket's offer of the running season.
TutorialSequence SeasonLesson() {
    const auto offerTicket = [] {
        if (const SeasonGameEventBase* season = Global<ISeasonsService>().CurrentActiveSeason()) {
            GetEvent<SeasonPremiumPopupOpenEvent>().InvokeForGlobal({season->Season()});
        }
    };
    return {.screens = {{.type = SeasonCoins,
                         .tobrin = TobrinData{kBesideCoins, "season_coins_tutorial"},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialSeasonCoinsPosition),
                                          Orientation::Down, true}},
                         .shadowTap = TapResult::Proper},
                        {.type = SeasonGoldRewards,
                         .tobrin = TobrinData{kAboveGoldRewards, "season_tutorial"},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialGoldRewardsPosition), std::nullopt,
                                          true}},
                         .shadowTap = TapResult::Proper},
                        {.type = SeasonGoldTicket,
                         .tobrin = TobrinData{kBesideTicket, "season_gold_ticket_tutorial"},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialGoldTicketPosition),
                                          Orientation::Down, true, true}}}},
            .onClose = offerTicket};
}

}  // namespace

std::optional<TutorialSequence> Seasons(TutorialType type) {
    if (type == TutorialType::Season) return SeasonLesson();
    return std::nullopt;
}

}  // namespace vantorel::lessons
