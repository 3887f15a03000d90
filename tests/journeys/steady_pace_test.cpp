// A player who cooks at a steady pace through the end of each kitchen's busiest level, and does not look up when the
// level's screens come: the continue offers, what giving up leads to, or the win.

#include <fmt/format.h>

#include "core/catalog/restaurants_config.h"
#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "driver/bot/bot.h"
#include "driver/bot/busiest_level.h"
#include "engine/render/screen.h"
#include "monetization/purchases/in_app_manager.h"
#include "support/kitchen_test.h"
#include "support/level_journey.h"
#include "support/steady_finger.h"

namespace vantorel {
namespace {

constexpr int kGems = 1000;
/// How long the finger goes on tapping on each screen.
constexpr double kTappingOnSeconds = 20;
constexpr double kLongestLevelSeconds = 900;
/// How long a player who has stopped looks before tapping.
constexpr std::string_view kLooks = "wait 2";

class SteadyPace : public LevelJourney, public testing::WithParamInterface<KitchenRecord> {
protected:
    static int LevelsOf(const std::string& scene) {
        for (const RestaurantData& restaurant : Global<AppModel>().GeneralCsv.Restaurants) {
            const auto* entry = RestaurantsConfig::GetRestaurantById(restaurant.id);
            if (entry && entry->sceneName == scene) return restaurant.levelsCount;
        }
        throw std::runtime_error(scene + " has no row in the general table");
    }

    /// The kitchen's place in play order, which picks its pace and its shape of screen, so that all kitchens together
    /// try every pair.
    static size_t Index() {
        const std::vector<KitchenRecord> kitchens = BuiltKitchens();
        return static_cast<size_t>(std::ranges::find(kitchens, GetParam().sceneName, &KitchenRecord::sceneName) -
                                   kitchens.begin());
    }

    static bool LevelScreenShown() {
        for (const char* screen : SteadyFinger::kLevelScreens) {
            if (!driver::FindShown(screen).empty()) return true;
        }
        return false;
    }

    /// Since the last check.
    void ExpectNothingSpent(SteadyFinger& finger, std::string_view where) {
        SCOPED_TRACE(where);
        EXPECT_GT(std::exchange(finger.spendingTaps, 0), 0) << "the finger never landed on a control that spends";
        EXPECT_EQ(Global<Wallet>().TotalGems(), kGems);
        EXPECT_FALSE(finger.openedSelling) << "the gem bank or a store's sheet opened";
        EXPECT_EQ(payments, 0);
    }

    int payments = 0;
};

TEST_P(SteadyPace, ThroughTheEndOfTheBusiestLevelSpendsNothingAndOpensNothingThatSells) {
    Play("wait 0.1");
    const size_t index = Index();
    constexpr double kPaces[] = {0.8, 1.0, 1.2};
    const double pace = kPaces[index % 3];
    constexpr std::pair<int, int> kShapes[] = {{1260, 540}, {1440, 1080}, {1280, 720}};
    const auto [width, height] = kShapes[(index / 3) % 3];
    Screen::SetSize(width, height);
    GetDriver().WaitUntil([] { return !Global<AppModel>().GeneralCsv.Restaurants.empty(); }, 60);
    const std::string& scene = GetParam().sceneName;
    const int level = driver::BusiestLevel(scene, LevelsOf(scene));
    SCOPED_TRACE(fmt::format("{} {}, a tap every {} s, {}x{}", scene, level, pace, width, height));
    driver::OpenLevel(GetDriver(), scene, level);
    Play("gone LoadingScreen");
    Global<AdsSettings>().ContinueLevelWithAds = true;
    Global<Wallet>().SetTotalGems(kGems);
    Global<InAppManager>().purchaseCompleted.Subscribe(this, [this](const auto&) { ++payments; });
    SteadyFinger finger(GetDriver(), pace);
    // Slow enough to lose, so as to meet every screen that a loss leads to.
    finger.cooksEvery = 3;

    ASSERT_TRUE(finger.TapUntil(LevelScreenShown, kLongestLevelSeconds));
    ASSERT_TRUE(IsShown("FirstFailBoostUi")) << "the finger won";
    finger.TapFor(kTappingOnSeconds);
    ExpectNothingSpent(finger, "the level's end");
    // The player looks, takes the free video, and cooks on until the second offer. The finger may have started the
    // video already: it is free.
    if (!IsShown("Advert")) Play(fmt::format("{}; tap FirstFailBoostUi/WatchAd", kLooks));
    SitThroughAdvert();
    AwaitPlay();
    ASSERT_TRUE(finger.TapUntil(LevelScreenShown, kLongestLevelSeconds));
    ASSERT_TRUE(IsShown("FirstFailBoostUi"));
    finger.TapFor(kTappingOnSeconds);
    ExpectNothingSpent(finger, "the second offer");

    // The player gives up, and is busy again on what that leads to.
    Play(fmt::format("{}; tap FirstFailBoostUi/Close; until GoalFailedUI", kLooks));
    finger.TapUntil([] { return !LevelScreenShown(); }, kTappingOnSeconds);
    ExpectNothingSpent(finger, "after giving up");
    Global<InAppManager>().purchaseCompleted.Unsubscribe(this);
    Screen::SetSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, SteadyPace, testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace
}  // namespace vantorel
