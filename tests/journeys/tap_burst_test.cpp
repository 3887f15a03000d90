// A finger that keeps tapping in the kitchen as a level runs out, in every kitchen and on every shape of screen.

#include <fmt/format.h>

#include <map>

#include "core/model/ads_settings.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "monetization/purchases/in_app_manager.h"
#include "support/kitchen_test.h"
#include "support/level_journey.h"

namespace vantorel {
namespace {

/// What a burst of taps would buy, if it got through: the continue offer, the gem bank it opens when gems are short,
/// and the store's sheet that a tile of the bank opens.
constexpr std::string_view kSpendingControls[] = {"StoreSheet/Confirm", "InAppPanel/Buy", "FirstFailBoostUi/Continue"};
constexpr double kBurstGapSeconds = 0.15;

class TapBurst : public LevelJourney, public testing::WithParamInterface<KitchenRecord> {
protected:
    /// The pixel that the bot presses most often in a while of play: where a real finger is busiest.
    Vec2 BusiestSpot() {
        std::map<std::pair<int, int>, int> presses;
        Global<Input>().pressed.Subscribe(this, [&](const PointerEvent& press) {
            ++presses[{static_cast<int>(press.screen.x), static_cast<int>(press.screen.y)}];
        });
        Play("cook 12");
        Global<Input>().pressed.Unsubscribe(this);
        const auto busiest = std::ranges::max_element(presses, {}, [](const auto& entry) { return entry.second; });
        EXPECT_NE(busiest, presses.end()) << "the bot tapped nothing";
        return busiest == presses.end() ? Screen::Size() / 2.f : Vec2{busiest->first.first, busiest->first.second};
    }

    /// One tap of the burst: on whatever would spend, if a tap can reach it, else on the busy spot.
    void BurstTap(Vec2 spot) {
        Vec2 point = spot;
        for (const std::string_view control : kSpendingControls) {
            if (const std::optional<Vec2> reachable = driver::TapPointOf(control)) {
                point = *reachable;
                break;
            }
        }
        GetDriver().Tap(point);
        Play(fmt::format("wait {}", kBurstGapSeconds));
        opened |= IsShown("InAppPanel") || IsShown("StoreSheet");
    }

    void BurstUntil(Vec2 spot, std::string_view screen) {
        for (int tap = 0; tap < 2000 && !IsShown(screen); ++tap) BurstTap(spot);
        ASSERT_TRUE(IsShown(screen));
    }

    bool opened = false;
};

TEST_P(TapBurst, OverALevelThatRunsOutTwiceSpendsNothingAndOpensNoCheckout) {
    GetDriver();
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1280, 720}, {1260, 540}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        driver::OpenLevel(GetDriver(), GetParam().sceneName, 12);
        Play("gone LoadingScreen");
        Global<AdsSettings>().ContinueLevelWithAds = true;
        int payments = 0;
        Global<InAppManager>().purchaseCompleted.Subscribe(this, [&](const auto&) { ++payments; });
        const Vec2 spot = BusiestSpot();
        Global<Wallet>().SetTotalGems(0);
        opened = false;

        // The first offer: the burst goes on, and the player then takes the free video.
        BurstUntil(spot, "FirstFailBoostUi");
        for (int tap = 0; tap < 12; ++tap) BurstTap(spot);
        Play("wait 1; tap FirstFailBoostUi/WatchAd");
        SitThroughAdvert();
        AwaitPlay();

        // The second offer has only the continue that costs gems, which the player lacks.
        BurstUntil(spot, "FirstFailBoostUi");
        for (int tap = 0; tap < 20; ++tap) BurstTap(spot);
        EXPECT_FALSE(opened) << "the burst opened the gem bank or the store's sheet";
        EXPECT_EQ(payments, 0);
        EXPECT_EQ(Global<Wallet>().TotalGems(), 0);

        // A deliberate tap still continues.
        Global<Wallet>().SetTotalGems(100);
        Play("wait 0.6; tap FirstFailBoostUi/Continue; wait 1");
        EXPECT_LT(Global<Wallet>().TotalGems(), 100);
        EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
        Global<InAppManager>().purchaseCompleted.Unsubscribe(this);
    }
    Screen::SetSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TapBurst, testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace
}  // namespace vantorel
