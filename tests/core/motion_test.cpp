// The motion components of the kit: what each does as it plays, how it ends, and what it leaves behind.

#include <stdexcept>

#include "core/motion/buy_animation.h"
#include "core/motion/idle_animation.h"
#include "core/motion/prize_animation.h"
#include "core/motion/prize_flight.h"
#include "core/motion/timed_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

class MotionKit : public EngineTest {
protected:
    // Runs after object below has been made, since members are set up before the constructor's
    // body.
    MotionKit() { platform::ProvidePlatform(); }

    Object& object = Root().AddChild("Object", {0, 0});
};

// The first number is the speed and the second how long it lasts. A quarter turn makes the digit's
// up point left, so one second at 30 takes x from 10 to about -20; the tolerance of 0.6 is worth
// 0.02 seconds of that.
TEST_F(MotionKit, ADigitRisesAlongItsOwnUpFromWhereItWasMadeAndHidesWhenDisabled) {
    Object& digit = object.AddChild("Digit", {10, 20});
    digit.SetRotation(90);
    auto& rise = digit.Add<DigitAnimation>(30.f);
    RunFor(1);
    EXPECT_NEAR(digit.Position().x, 10 - 30, 0.6f) << "turned a quarter to the left, its up is the parent's left";
    EXPECT_NEAR(digit.Position().y, 20, 0.01f);

    // Disabling the component switches its whole object off, so both have to be turned on again.
    // The rise then begins at the place where the digit was made, not where it had got to.
    rise.SetEnabled(false);
    EXPECT_FALSE(digit.IsActiveSelf());
    digit.SetActive(true);
    rise.SetEnabled(true);
    EXPECT_EQ(digit.Position(), Vec2(10, 20)) << "shown again, it starts afresh";

    Object& tip = object.AddChild("Tip");
    // 40 a second for 0.5 seconds gives 20, and the other 1.5 seconds add nothing.
    tip.Add<DigitAnimation>(40.f, 0.5f);
    RunFor(2);
    EXPECT_NEAR(tip.Position().y, 20, 0.01f) << "it stands still after its rise";
}

// The Refs turn false once their object is destroyed, so they can be asked afterwards. The delay
// left at its default runs on game time: the 1.1 seconds at scale 0 do not count, after 0.4 more
// the object is still there, and after 0.55 it is gone. The Real clock runs on through the halt.
TEST_F(MotionKit, AnObjectIsDestroyedItsDelayAfterItStartsOrAtOnceWhenAsked) {
    const Ref<Object> late = object.AddChild("Late");
    late->Add<DestroyWithDelay>();
    const Ref<Object> halted = object.AddChild("Halted");
    halted->Add<DestroyWithDelay>(1.f, DestroyWithDelay::Clock::Real);
    const Ref<Object> asked = object.AddChild("Asked");
    auto& now = asked->Add<DestroyWithDelay>(10.f);
    Time::SetScale(0);
    RunFor(1.1f);
    EXPECT_TRUE(late) << "game time stands still";
    EXPECT_FALSE(halted);
    Time::SetScale(1);
    RunFor(0.4f);
    EXPECT_TRUE(late);
    RunFor(0.15f);
    EXPECT_FALSE(late);
    EXPECT_TRUE(asked);
    // Disabling does not cancel the destruction but brings it forward: of the 10 seconds most are
    // still left, and one frame is enough.
    now.Disable();
    Frames(1);
    EXPECT_FALSE(asked);
}

TEST_F(MotionKit, AFlightStartsAtItsFirstWaypointEndsWhatMovedItAndArrivesOnceAtItsLast) {
    Object& player = object.AddChild("Player", {9, 9});
    // A longer tween on the same object, which would go on pulling the player away if the flight
    // did not end it.
    const Tween earlier = TweenPosition(player, {-9, -9}, 10);
    std::vector<Vec2> arrivals;
    auto& flight = object.Add<BuyAnimation>(player, BuyAnimationWay{.allPath = {{1, 1}, {3, 4}, {5, 0}}});
    flight.onArrived.Subscribe(&flight, [&] { arrivals.push_back(player.WorldPosition()); });
    // Already true before any frame has run, as adding the component places the player.
    EXPECT_EQ(player.WorldPosition(), Vec2(1, 1));
    EXPECT_FALSE(earlier.IsActive());
    // The flight takes about 2 seconds: nothing has arrived at 1.9, and at 2.1 there is exactly
    // one arrival.
    RunFor(1.9f);
    EXPECT_TRUE(arrivals.empty());
    RunFor(0.2f);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(arrivals[0].x, 5, 1e-4f);
    EXPECT_NEAR(arrivals[0].y, 0, 1e-4f);

    flight.SetEnabled(false);
    flight.SetEnabled(true);
    EXPECT_EQ(player.WorldPosition(), Vec2(1, 1)) << "each showing flies again";
    // Removed right after it set off again, so the count must stay at the one arrival of the first
    // flight.
    flight.DestroyComponent();
    RunFor(3);
    EXPECT_EQ(arrivals.size(), 1u) << "a flight whose component goes away never arrives";

    EXPECT_THROW(object.Add<BuyAnimation>(player, BuyAnimationWay{}), std::invalid_argument);
}

TEST_F(MotionKit, PrizesFlyThroughTheirTurnToTheCounterAndCountEachArrivalWhileTheGameIsHalted) {
    Root().Add<Camera>(5.4f);
    Object& from = object.AddChild("From", {0, 0});
    Object& to = object.AddChild("To", {6, 3});
    std::vector<int> arrived;
    FlyPrizes(
        {.sprite = "ui/gem", .count = 3, .from = from, .to = to, .arrived = [&](int n) { arrived.push_back(n); }});
    // At scale 0 game time does not move, so the prizes must fly on real time. The arrivals are
    // checked from 0.05 seconds before the flight time to 0.3 after it, which leaves room for the
    // prizes landing one after another.
    Time::SetScale(0);
    RunFor(kPrizeFlightSeconds - 0.05f);
    EXPECT_TRUE(arrived.empty());
    RunFor(0.35f);
    EXPECT_EQ(arrived, (std::vector{1, 2, 3}));
    EXPECT_TRUE(FindAll<PrizeAnimation>(&Root()).empty()) << "each prize is gone as it lands";
    Time::SetScale(1);
}

TEST_F(MotionKit, ACounterCountsAtTheFirstLandingOrByPieceAndAFlightToAMissingCounterSendsNothing) {
    Root().Add<Camera>(5.4f);
    Object& to = object.AddChild("To", {6, 3});
    Label& number = to.AddChild("Number").Add<Label>();
    // Reads the label at launch and then three times, 0.05, 0.15 and 0.25 seconds after the flight
    // time, with one more prize landed at each reading.
    const auto shownAfter = [&](bool byPiece) {
        std::vector<std::string> shown;
        FlyPrizes({.sprite = "ui/gem",
                   .count = 3,
                   .to = to,
                   .counting = PrizeCounting{.label = number, .from = 10, .to = 15, .byPiece = byPiece}});
        // On the second call the label still says 15 from the first, so the 10 seen here shows
        // that the launch itself sets the starting number.
        shown.push_back(number.Text());
        RunFor(kPrizeFlightSeconds + 0.05f);
        for (int i = 0; i < 3; ++i) {
            shown.push_back(number.Text());
            RunFor(0.1f);
        }
        return shown;
    };
    EXPECT_EQ(shownAfter(false), (std::vector<std::string>{"10", "15", "15", "15"}));
    // Each piece adds one, but the last jumps to the target: 11, 12, then 15 and not 13.
    EXPECT_EQ(shownAfter(true), (std::vector<std::string>{"10", "11", "12", "15"})) << "the last shows the whole";

    FlyPrizes({.prize = "Coins", .count = 3, .start = {1, 1}});
    EXPECT_TRUE(FindAll<PrizeAnimation>(&Root()).empty()) << "no lobby, so no counter to fly to";
}

// The sway has a period of 3.7 seconds. Started a quarter in, it stands at 1.3 degrees at once,
// and half a period later it leans as far the other way, to -1.3. IdleAnimation only sets the clip
// going and has removed itself one frame later, while the Animator plays on.
TEST_F(MotionKit, AnIdleClipStartsWhereItsPieceAsksAndItsStarterGoes) {
    object.Add<SpriteRenderer>("ui/gem");
    auto& animator = object.Add<Animator>("room_idle");
    // A quarter of the sway's period in: the top of its lean.
    object.Add<IdleAnimation>("sway", 3.7f / 4).Execute();
    EXPECT_EQ(animator.CurrentClip(), "sway");
    EXPECT_NEAR(object.Rotation(), 1.3f, 1e-3f);
    Frames(1);
    EXPECT_EQ(object.Get<IdleAnimation>(), nullptr);
    RunFor(3.7f / 2);
    EXPECT_NEAR(object.Rotation(), -1.3f, 0.01f);

    EXPECT_THROW(object.Add<IdleAnimation>("wobble").Execute(), std::exception) << "an unknown clip is a fault";
    // The failed request leaves the running clip as it was.
    EXPECT_EQ(animator.CurrentClip(), "sway");
}

TEST_F(MotionKit, APrizeFliesWithThePictureThatItsHolderGivesForItsKind) {
    using motion::PrizeType;
    auto& holder = Global<PrizeAnimationHolder>();
    EXPECT_EQ(holder.GetAnimationForPrize(PrizeType::BoosterAddTime), std::nullopt);
    // Put at the front because the lookup takes the first item for a kind; behind an existing one
    // for Hearts it would not be seen.
    holder.animations.insert(holder.animations.begin(), {PrizeType::Hearts, "ui/star"});
    EXPECT_EQ(holder.GetAnimationForPrize(PrizeType::Hearts), Sprite("ui/star")) << "the first item for it";
    EXPECT_EQ(PrizeAnimation::Create("Hearts", {0, 0}).GetObject().Require<SpriteRenderer>().GetSprite(),
              Sprite("ui/star"));
    EXPECT_EQ(PrizeAnimation::Create("serve", {0, 0}).GetObject().Name(), "serve");
    // A known kind without a picture is refused just like an unknown name, and names are compared
    // with their case, so hearts is not Hearts.
    EXPECT_THROW(PrizeAnimation::Create("BoosterAddTime", {0, 0}), std::invalid_argument);
    EXPECT_THROW(PrizeAnimation::Create("hearts", {0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace vantorel
