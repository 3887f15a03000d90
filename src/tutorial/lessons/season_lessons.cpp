// The lessons of the season pass: its snowflakes, its gold rewards and the ticket that opens them.

#include "core/services/season_events.h"
#include "core/services/season_tutorial_helper.h"
#include "engine/scene/scene.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"

namespace vantorel::lessons {
namespace {

using enum TutorialScreenType;

// From the middle of what each screen points at.
constexpr Vec2 kBelowRightOfCoins{900, -230};
constexpr Vec2 kAboveGoldRewards{290, 300};
constexpr Vec2 kAboveLeftOfTicket{-560, 300};
constexpr std::string_view kSeasonCoinsTutorialKey = "season_coins_tutorial";
constexpr std::string_view kSeasonGoldRewardsTutorialKey = "season_tutorial";
constexpr std::string_view kSeasonGoldTicketTutorialKey = "season_gold_ticket_tutorial";

constexpr std::string_view kOrigin = "SeasonMarkerOrigin";

/// An empty object at the origin of the scene's world, made the first time it is asked for.
Object& OriginOf(Scene& scene) {
    if (Object* origin = scene.Root().Find(kOrigin)) return *origin;
    Object& origin = scene.Root().AddChild(std::string(kOrigin));
    origin.SetWorldPosition({0, 0});
    return origin;
}

/// The pass's marker. Where one is not set, the hole stands at the origin, as the helper answers for it, so that the
/// lesson still shows.
Anchor Marker(Ref<Object> SeasonPopupTutorialHelper::*marker) {
    return [marker]() -> Object& {
        SeasonPopupTutorialHelper& helper = anchors::First<SeasonPopupTutorialHelper>();
        const Ref<Object>& target = helper.*marker;
        return target ? *target : OriginOf(helper.GetObject().GetScene());
    };
}

/// Its close opens the ticket's offer of the running season.
TutorialSequence SeasonLesson() {
    const auto offerTicket = [] {
        if (const ISeasonEvent* season = Global<ISeasonsService>().CurrentActiveSeason()) {
            GetEvent<SeasonPremiumPopupOpenEvent>().InvokeForGlobal({season->Season()});
        }
    };
    return {.screens = {{.type = SeasonCoins,
                         .tobrin = TobrinData{.position = kBelowRightOfCoins,
                                              .textKey = kSeasonCoinsTutorialKey,
                                              .besideTarget = true},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialSeasonCoinsPosition),
                                          Orientation::Down, true}},
                         .clickOutsideClosesProperly = true},
                        {.type = SeasonGoldRewards,
                         .tobrin = TobrinData{.position = kAboveGoldRewards,
                                              .textKey = kSeasonGoldRewardsTutorialKey,
                                              .besideTarget = true},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialGoldRewardsPosition), std::nullopt,
                                          true}},
                         .clickOutsideClosesProperly = true},
                        {.type = SeasonGoldTicket,
                         .tobrin = TobrinData{.position = kAboveLeftOfTicket,
                                              .textKey = kSeasonGoldTicketTutorialKey,
                                              .besideTarget = true},
                         .activeAreas = {{Marker(&SeasonPopupTutorialHelper::tutorialGoldTicketPosition),
                                          Orientation::Down, true, true}},
                         .ignoreShadowClicks = true}},
            .onClose = offerTicket};
}

}  // namespace

std::optional<TutorialSequence> Seasons(TutorialType type) {
    if (type == TutorialType::Season) return SeasonLesson();
    return std::nullopt;
}

}  // namespace vantorel::lessons
