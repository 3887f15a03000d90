/*
 * Fills the lobby's coin, gem and star counters with six and seven digit totals on three screen
 * shapes and measures what is laid out. Each total goes into the wallet first, and half a second
 * of play lets the bar show it before any rectangle is read.
 */
#include "driver/inspect.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

class TopBar : public MoneyJourney {};

TEST_F(TopBar, SixAndSevenDigitTotalsStandAtFullSizeClearOfTheirIcons) {
    Arrive();
    // A design pixel's worth of spare room on either side is not enough to read as apart from the icon.
    constexpr float kSpare = 8;
    // The shapes are 4:3, 16:9 and 21:9.
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1280, 720}, {1680, 720}}) {
        Screen::SetSize(width, height);
        for (const int total : {123456, 1234567}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " " << total);
            Global<Wallet>().SetTotalCoin(total);
            Global<Wallet>().SetTotalGems(total);
            Global<Wallet>().SetTotalStar(total);
            Play("wait 0.5");
            for (const auto& [counter, iconName] :
                 {std::pair{"TopPanel/Coins", "coin"}, {"TopPanel/Gems", "gem"}, {"TopPanel/Stars", "star"}}) {
                SCOPED_TRACE(counter);
                const Object& value = *driver::FindShown(fmt::format("{}/Value", counter)).at(0);
                const Label& label = value.Require<Label>();
                ASSERT_EQ(label.Text(), std::to_string(total));
                // With 8 spare on both sides the text must be at least 16 narrower than its box.
                EXPECT_LE(label.PreferredSize().x + 2 * kSpare, value.LocalRect().Size().x) << "shrunk or touching";
                const Object& icon = *driver::FindShown(fmt::format("{}/{}", counter, iconName)).at(0);
                EXPECT_GE(value.WorldRect().min.x, icon.WorldRect().max.x);
            }
            // The longest star total must also end before the next counter begins.
            EXPECT_LT(driver::FindShown("TopPanel/Stars").at(0)->WorldRect().max.x,
                      driver::FindShown("TopPanel/LevelsWon").at(0)->WorldRect().min.x);
            ExpectTextsFit();
        }
    }
    // The loop leaves 1680x720 set, so the size is put back.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace vantorel
