#include "core/ui/spending_guard.h"

#include <fmt/format.h>

#include "core/ui/buttons.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

/// A screen with a button that spends, in the middle, and a finger that taps the kitchen around it. The screen has a
/// pixel to each design pixel, so the canvas point (x, y) is the pixel (960 + x, 540 - y).
class SpendingGuardTest : public EngineTest {
protected:
    static constexpr Vec2 kOnTheButton{0, 0};
    static constexpr Vec2 kBesideIt{600, 300};

    SpendingGuardTest() {
        Screen::SetSize(1920, 1080);
        Root().AddChild("Kitchen").Add<Canvas>();
    }

    /// Opens the screen now, by itself or at the player's tap.
    ui::PushButton& Open(bool byItself) {
        Object& screen = Root().AddChild("Screen");
        screen.Add<Canvas>();
        if (byItself) screen.Add<ui::OpensByItself>();
        ui::PushButton& button = ui::Spends(ui::SpriteButton(screen, "Buy", {}, {.size = {300, 200}}));
        button.silent = true;
        button.clicked.Subscribe(&button.GetObject(), [this] { ++bought; });
        return button;
    }

    /// A tap that takes `seconds` from one press to the next.
    void Tap(Vec2 at, double seconds) {
        const Vec2 pixel{960 + at.x, 540 - at.y};
        Global<Input>().Post({PointerAction::Down, 0, pixel});
        Frames(2);
        Global<Input>().Post({PointerAction::Up, 0, pixel});
        Frames(1);
        RunFor(static_cast<float>(seconds) - 3 * kFrame);
    }

    static float OpacityOf(const ui::PushButton& button) { return button.GetObject().Opacity(); }

    int bought = 0;
};

TEST_F(SpendingGuardTest, AFingerTappingAtACooksPaceThroughAScreenThatOpenedByItselfBuysNothingUntilItRests) {
    for (const double pace : {0.8, 1.0, 1.2}) {
        for (const Vec2 spot : {kOnTheButton, kBesideIt}) {
            SCOPED_TRACE(fmt::format("a tap every {} s at ({}, {})", pace, spot.x, spot.y));
            bought = 0;
            // Cooking, and going on through the moment the screen comes up and for 20 seconds after.
            for (int tap = 0; tap < 5; ++tap) Tap(kBesideIt, pace);
            ui::PushButton& button = Open(true);
            const auto& guard = button.GetObject().Require<ui::SpendingGuard>();
            EXPECT_TRUE(guard.WaitsForQuiet());
            for (double tapped = 0; tapped < 20; tapped += pace) {
                Tap(spot, pace / 2);
                // A tap on the button every other beat, whichever spot the finger keeps to.
                Tap(kOnTheButton, pace / 2);
            }
            EXPECT_EQ(bought, 0);
            EXPECT_FALSE(guard.IsAwake());
            EXPECT_FLOAT_EQ(OpacityOf(button), ui::SpendingGuard::kAsleepOpacity) << "it shows that it sleeps";

            // The player stops, sees the button brighten, and taps it. The last tap was half a beat ago.
            RunFor(1.4f - static_cast<float>(pace / 2));
            EXPECT_FALSE(guard.IsAwake()) << "it woke before a quiet while";
            RunFor(0.2f);
            EXPECT_TRUE(guard.IsAwake());
            RunFor(0.5f);
            EXPECT_FLOAT_EQ(OpacityOf(button), 1);
            Tap(kOnTheButton, 1);
            EXPECT_EQ(bought, 1);
            // Awake, it stays so.
            Tap(kOnTheButton, 0.3);
            EXPECT_EQ(bought, 2);
            button.GetObject().Parent()->Destroy();
            Frames();
        }
    }
}

TEST_F(SpendingGuardTest, APressAnywhereStartsTheQuietWhileAgainAndAPressThatEndsOneIsTaken) {
    ui::PushButton& button = Open(true);
    const auto& guard = button.GetObject().Require<ui::SpendingGuard>();
    RunFor(1.2f);
    Tap(kBesideIt, 0.6);
    EXPECT_FALSE(guard.IsAwake()) << "a press 1.2 s after it came up began the wait again";
    // The finger goes down just as the quiet while ends, before a frame has seen it end, as the driver's taps do.
    while (engine::Time::RealNow() + kFrame < guard.TakesTapsFrom()) Frames();
    EXPECT_FALSE(guard.IsAwake());
    Tap(kOnTheButton, 0.1);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(guard.IsAwake());
}

TEST_F(SpendingGuardTest, OnAScreenThePlayerOpenedItOnlyWaitsForABurstToEnd) {
    ui::PushButton& button = Open(false);
    EXPECT_FALSE(button.GetObject().Require<ui::SpendingGuard>().WaitsForQuiet());
    EXPECT_FLOAT_EQ(OpacityOf(button), 1);
    Tap(kOnTheButton, 0.2);
    Tap(kOnTheButton, 0.6);
    EXPECT_EQ(bought, 0) << "in its first half second, and straight after another press";
    Tap(kOnTheButton, 0.6);
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace vantorel
