// How the screens move: the pictures of a popup begin to shine together once it has opened, and the main menu's
// balloon rides round its loop.

#include <algorithm>
#include <vector>

#include "driver/inspect.h"
#include "engine/render/sprite_graphic.h"
#include "engine/scene/search.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

using ScreenMotion = Lobby;

/// How many of the gem shop's best offers have shone so far.
int ShoneOffers() {
    const std::vector<Object*> pictures = driver::FindShown("InAppPanel/Picture");
    EXPECT_FALSE(pictures.empty());
    return static_cast<int>(std::ranges::count_if(
        pictures, [](const Object* picture) { return picture->Require<SpriteGraphic>().Shine() > 0; }));
}

TEST_F(ScreenMotion, TheGemShopsOffersWaitUntilItHasOpenedAndThenEachShinesOnItsOwnTimer) {
    Enter();
    // It pops in for 0.3 s, and the first offer shines 0.4 s after that.
    Play("tap TopMenu/Gems/Add; wait 0.55");
    EXPECT_EQ(ShoneOffers(), 0) << "none shines while it pops in";
    Play("wait 2");
    EXPECT_EQ(ShoneOffers(), static_cast<int>(driver::FindShown("InAppPanel/Picture").size()));
}

TEST_F(ScreenMotion, TheMenusBalloonGoesRoundItsLoopAndComesBackToWhereItSetOff) {
    Play("until Play");
    const Object& balloon = *Ref<Object>(FindByName("Balloon"));
    const Vec2 start = balloon.WorldPosition();
    Play("wait 8");
    const Vec2 away = balloon.WorldPosition();
    EXPECT_GT(glm::distance(away, start), 0.5f) << "a quarter of the way round";
    Play("wait 18");  // the rest of the pass
    EXPECT_LT(glm::distance(balloon.WorldPosition(), start), 0.2f);
}

}  // namespace
}  // namespace vantorel
