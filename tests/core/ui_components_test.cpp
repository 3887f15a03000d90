/*
 * Drives UI components frame by frame and checks what they leave behind when cut short or given
 * the wrong number of objects. The countdown tests put ticks and the end signal into one list, so
 * the order between the two is checked as well. Time moves on through runtime.Step and RunFor.
 */
#include <gmock/gmock.h>

#include "core/motion/scale_effects.h"
#include "core/ui/change_active_ui.h"
#include "core/ui/countdown.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;

class CountdownTest : public EngineTest {
protected:
    static constexpr int kEnded = -100;

    CountdownTest() {
        countdown.OnTick.Subscribe(&countdown, [this](int left) { heard.push_back(left); });
        countdown.OnCountdownEnd.Subscribe(&countdown, [this] { heard.push_back(kEnded); });
    }

    CountdownBehaviour& countdown = Root().AddChild("Countdown").Add<CountdownBehaviour>();
    std::vector<int> heard;
};

TEST_F(CountdownTest, ItStopsAtItsEndEvenOnLongFrames) {
    countdown.SetTimer(3);
    // Six frames of 2.5 seconds far exceed the three seconds set, yet the count skips no number
    // and stays quiet after the end.
    for (int frame = 0; frame < 6; ++frame) runtime.Step(2.5f);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0, kEnded));
}

TEST_F(CountdownTest, SwitchingItOffEndsItSilently) {
    countdown.SetTimer(2);
    RunFor(1.5f);
    // Only the tick to 1 has come by now. Switching off drops the rest, so neither 0 nor the end
    // follows.
    countdown.SetEnabled(false);
    countdown.SetEnabled(true);
    RunFor(5);
    EXPECT_THAT(heard, ElementsAre(1));
}

using UiComponentsTest = EngineTest;

TEST_F(UiComponentsTest, InterruptedPopsLeaveTheScaleAsItWas) {
    Object& mark = Root().AddChild("Mark");
    mark.SetScale(2);
    mark.Add<Tick>();
    RunFor(0.1f);
    mark.SetActive(false);
    mark.SetActive(true);
    RunFor(1);
    Scaler& scaler = mark.Add<Scaler>();
    scaler.ScaleUpDown();
    RunFor(0.1f);
    // The second pop starts while the first still runs and must return to 2, not to the scale of
    // that moment.
    scaler.ScaleUpDown();
    RunFor(1);
    EXPECT_FLOAT_EQ(mark.Scale().x, 2);
}

TEST_F(UiComponentsTest, SwitchOfTwoRefusesThreeStates) {
    Object& a = Root().AddChild("a");
    Object& b = Root().AddChild("b");
    // The refusal has to come before b is switched.
    EXPECT_THROW((ChangeActiveUI{a, b, Root().AddChild("c")}.SwitchOfTwo(true)), std::out_of_range);
    EXPECT_TRUE(b.IsActiveSelf());
    ChangeActiveUI{a, b}.SwitchOfTwo(true);
    EXPECT_TRUE(a.IsActiveSelf() && !b.IsActiveSelf());
}

}  // namespace
}  // namespace vantorel
