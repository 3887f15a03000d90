/*
 * Checks particle effects, flying prizes, scale tweens, pooling, curve paths and shimmers by
 * running time forward and looking at what is left. A test hangs its components on the scene,
 * steps the clock with RunFor or Frames, and reads back scale, text, sprite or shine. Callbacks
 * are counted through the fixture's `count`, or noted in a local string or list where their order
 * or argument matters. Waits within a test add up, so changing one moves every later look in it.
 */
#include <algorithm>

#include "core/motion/bezier_curve.h"
#include "core/motion/prize_animation.h"
#include "core/motion/scale_effects.h"
#include "core/motion/timed_effects.h"
#include "core/vfx/components_pool.h"
#include "core/vfx/shimmer_controllers.h"
#include "core/vfx/shimmer_image_ui.h"
#include "core/vfx/shimmers_observer_ui.h"
#include "core/vfx/vfx_system.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/particle_emitter.h"
#include "engine/text/label.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

class Effects : public EngineTest {
protected:
    // Member initialisers run before this body, so `object` already exists when the platform is
    // provided.
    Effects() { platform::ProvidePlatform(); }

    Object& object = Root().AddChild("Object");
    int calls = 0;
    // Captures the fixture itself, so each copy handed to an effect adds to the same `calls`.
    std::function<void()> count = [this] { ++calls; };
};

// The waits add up to 0.1 seconds before the effect's duration and then 0.1 after it. With a
// duration of 2, the looks fall at 1.9, where nothing may have called back, and at 2.1, where the
// callback has come once and the reference is empty.
TEST_F(Effects, AOneShotCallsBackAndRemovesItselfAfterItsLastParticle) {
    for (const char* name : {"Celebration", "TopPanelGoalAchieved", "WaiterHighlight", "ButtonBoost", "X5Combo"}) {
        SCOPED_TRACE(name);
        calls = 0;
        const auto vfx = Global<VFXSystem>().GetEffect(name, &object);
        vfx->Play(count);
        RunFor(0.2f);
        EXPECT_GT(vfx->Particles().ParticleCount(), 0);
        RunFor(vfx->Duration() - 0.3f);
        EXPECT_EQ(calls, 0);
        RunFor(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(vfx);
    }
    EXPECT_THROW(Global<VFXSystem>().PlayOneShot("Nothing", object), std::invalid_argument);
    // Holds for the five effects that have ended as well as for the unknown name, which must not
    // leave a half-made child behind.
    EXPECT_EQ(object.ChildCount(), 0);
}

// The parent is scaled to 0.01, yet the effect's world scale stays 1, so the effect has to make up
// for its parent. Ten seconds of play show that it does not end by itself; after Stop, the
// callback and the removal have both come once the particles' lifetime has passed.
TEST_F(Effects, ALoopPlaysUntilStoppedAtTheSameSizeUnderAnyParent) {
    object.SetScale(0.01f);
    const auto vfx = Global<VFXSystem>().GetEffect("EasyComboBar", &object);
    vfx->Play(true, {0, 0}, 0);
    RunFor(10);
    EXPECT_GT(vfx->Particles().ParticleCount(), 0);
    EXPECT_NEAR(vfx->GetObject().LocalToWorld().x.x, 1, 0.001f);
    vfx->Stop(true, count);
    RunFor(vfx->LifeTime() + 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(vfx);
}

// The straight line from (0, 0) to (4, 3) passes (2, 0) at a distance of 6 / 5 = 1.2, so coming
// within 0.1 of it proves the bend. Time goes frame by frame to catch the closest approach.
TEST_F(Effects, AFlightBendsThroughItsMiddleAndReportsArrivalBeforeCallingBack) {
    const auto vfx = Global<VFXSystem>().GetEffect("Stars");
    std::string order;
    vfx->OnPathEnd.Subscribe(&object, [&] { order += "arrived "; });
    vfx->Play({0, 0}, {4, 3}, 1.5f, [&] { order += "called"; });
    float nearest = 9;
    for (int frame = 0; frame < 92; ++frame) {
        Frames();
        nearest = std::min(nearest, glm::distance(vfx->GetObject().WorldPosition(), {2, 0}));
    }
    EXPECT_LT(nearest, 0.1f);
    EXPECT_EQ(order, "arrived called");
    RunFor(1);
    EXPECT_FALSE(vfx);
}

// Writes one letter for each call from the pool, so a history of "csr" means made, stored and
// handed out again.
struct Pooled : BasePoolable {
    void OnCreate() override { history += 'c'; }
    void OnStore() override { history += 's'; }
    void OnRestore() override { history += 'r'; }
    std::string history;
};

TEST_F(Effects, APoolHandsOutTheLastStoredItemOnceAndNeverADeadOne) {
    ComponentsPool<Pooled> pool;
    pool.SetReference([](Object& item) { item.Add<Pooled>(); });
    object.SetScale(0.01f);
    Pooled& first = pool.Get(object, {1, 1});
    Pooled& second = pool.Get(object, {2, 2});
    pool.Store(first);
    pool.Store(second);
    // Storing an item twice must change nothing: a second entry would add another s to its history
    // and let two users receive the same item.
    pool.Store(second);
    EXPECT_FALSE(second.GetObject().IsActiveSelf());

    EXPECT_EQ(&pool.Get(Root(), {3, 4}), &second);
    EXPECT_EQ(second.history, "csr");
    EXPECT_EQ(second.GetObject().WorldPosition(), Vec2(3, 4));
    // The item was first used under a parent scaled to 0.01; none of that scale may cling to it
    // under the root.
    EXPECT_EQ(second.GetObject().Scale(), Vec2(1, 1));

    // `second` is in use and `first` is destroyed while stored, so the pool has to make a new
    // item. Its history is just "c", where a reused one would also hold an s.
    first.GetObject().Destroy();
    Frames();
    EXPECT_EQ(pool.Get(object, {0, 0}).history, "c");
}

// Adding the scaler takes the object from 2 to 0 and starts it growing. The second start comes
// while the scale is still on its way, and must aim for the 2 noted at first and not for the size
// reached so far. The run that was cut off does not report, hence one call.
TEST_F(Effects, ScalingInTwiceAtOnceStillEndsAtTheFullScale) {
    object.SetScale(2);
    auto& scaler = object.Add<ScaleInOut>();
    scaler.onComplete.Subscribe(&object, count);
    EXPECT_EQ(object.Scale(), Vec2(0, 0));
    Frames(3);
    scaler.Scale();
    RunFor(1);
    EXPECT_EQ(object.Scale(), Vec2(2, 2));
    EXPECT_EQ(calls, 1);
}

// The handler is found as a component on the scaler's own object, without subscribing. Killing the
// tweens after two frames leaves the count at 1, while FireOnComplete reaches the handler without
// a scale having run.
TEST_F(Effects, AFinishHandlerHearsEveryScaleThatEndsButNotOneThatIsCutShort) {
    struct Finishes : ScaleInOutFinishHandler {
        void OnComplete() override { ++count; }
        int count = 0;
    };
    auto& scaler = object.Add<ScaleInOut>();
    const auto& finishes = object.Add<Finishes>();
    RunFor(1);
    EXPECT_EQ(finishes.count, 1);
    scaler.Scale();
    Frames(2);
    KillTweens(object);
    RunFor(1);
    EXPECT_EQ(finishes.count, 1);
    scaler.FireOnComplete();
    EXPECT_EQ(finishes.count, 2);
}

TEST_F(Effects, APulseStopsAndRestoresTheScaleWhenDisabled) {
    auto& pulse = object.Add<PingPongScaler>();
    RunFor(2.5f);
    EXPECT_NEAR(object.Scale().x, 1.2f, 0.01f);
    // Switched off while enlarged, the pulse has to come back to exactly 1, not stay where it was.
    pulse.SetEnabled(false);
    RunFor(0.3f);
    EXPECT_EQ(object.Scale(), Vec2(1, 1));
}

TEST_F(Effects, APrizeCountsOnArrivalAndSurvivesTheLossOfItsCounter) {
    Root().Add<Camera>(12.f);
    auto& counter = object.AddChild("Counter").Add<Label>();
    for (const char* name : {"Coins", "Gems", "Hearts", "Stars", "serve"}) {
        const Ref prize = PrizeAnimation::Create(name, {0, 0});
        prize->Play({0, 0}, {1, 2}, {5, 5}, &counter, 7, 8, 1);
        EXPECT_FLOAT_EQ(prize->GetObject().Scale().x, 2);
        // The counter shows the old value from the launch on and takes the new one only when the
        // prize arrives.
        EXPECT_EQ(counter.Text(), "7");
        RunFor(1.1f);
        EXPECT_EQ(counter.Text(), "8");
        EXPECT_FALSE(prize);
    }
    const Ref orphan = PrizeAnimation::Create("Gems", {0, 0});
    orphan->Play({0, 0}, {1, 2}, {5, 5}, &counter, 7, 8, 1);
    // The counter is a child of `object` and goes with it in mid-flight; the prize must still
    // finish and remove itself.
    object.Destroy();
    const Ref coin = PrizeAnimation::Create("Coins", {0, 0});
    coin->PlayCoinAnimation({0, 0}, {1, 2}, {5, 5});
    RunFor(1.1f);
    EXPECT_FALSE(orphan);
    // A coin without a counter takes longer: it is still there after 1.1 seconds and gone by 3.1.
    EXPECT_TRUE(coin);
    RunFor(2);
    EXPECT_FALSE(coin);
}

// A path has its start plus 100 points shared among the curves. One curve gives 1 + 100 points in
// steps of 0.01, the last at 0.99; two give 1 + 2 * 50 in steps of 0.02, the last at 0.98. Four
// controls also halve the share but complete only one curve, so 1 + 50 points, and (9, 9) has no
// effect. A single control gives an empty path.
TEST_F(Effects, AQuadraticPathSharesItsPointsAmongItsCurvesAndStopsShortOfItsLastControlPoint) {
    const struct {
        std::vector<Vec2> controls;
        size_t points;
        Vec2 last;
    } cases[]{{{{0, 0}, {1, 2}, {2, 0}}, 101, BezierPathCalculation(0.99f, {0, 0}, {1, 2}, {2, 0})},
              {{{0, 0}, {1, 2}, {2, 0}, {3, -2}, {4, 0}}, 101, BezierPathCalculation(0.98f, {2, 0}, {3, -2}, {4, 0})},
              {{{0, 0}, {1, 2}, {2, 0}, {9, 9}}, 51, BezierPathCalculation(0.98f, {0, 0}, {1, 2}, {2, 0})},
              {{{5, 5}}, 0, {}}};
    for (const auto& [controls, points, last] : cases) {
        SCOPED_TRACE(controls.size());
        BezierPath path;
        path.CreateCurve(controls);
        // An assertion that ends the test, since the lines below index into the path.
        ASSERT_EQ(path.pathPoints.size(), points);
        if (points == 0) continue;
        EXPECT_EQ(path.pathPoints[0], controls[0]);
        EXPECT_EQ(path.pathPoints[1], controls[0]) << "the start is listed twice";
        EXPECT_NEAR(glm::distance(path.pathPoints.back(), last), 0, 1e-4f);
    }
}

// The looks fall at 1.5, 2.5, 3.5 and 4.5 seconds: no sprite yet, then the first, the second and
// the first again.
TEST_F(Effects, SpriteAnimationWaitsAndThenLoops) {
    auto& image = object.Add<Image>();
    object.Add<SpriteAnimation>(std::vector<Sprite>{"ui/coin", "ui/gem"});
    RunFor(0.5f);
    for (const char* expected : {"", "ui/coin", "ui/gem", "ui/coin"}) {
        RunFor(1);
        EXPECT_EQ(image.GetSprite().Name(), expected);
    }
}

// Three seconds pass in all before the first look, but only 1.5 since the object was shown again,
// which is less than its 2. One more second makes 2.5 and hides it.
TEST_F(Effects, ATimedObjectHidesItselfAndCountsAfreshEachTimeItIsShown) {
    object.Add<ObjectShowTime>(2.f);
    RunFor(1.5f);
    object.SetActive(false);
    object.SetActive(true);
    RunFor(1.5f);
    EXPECT_TRUE(object.IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(object.IsActiveSelf());
}

// Both ends are left out because 0 and 1 are where a stripe rests outside the picture.
bool IsShining(const Component& shimmer) {
    const float shine = shimmer.GetObject().Require<Image>().Shine();
    return shine > 0 && shine < 1;
}

// Looks come every 0.3 seconds from 0.15 on. The fourth, at 1.05, falls in the pause after the
// last stripe, and the fifth, at 1.35, finds the first one sweeping again.
TEST_F(Effects, ACycleSweepsItsStripesInTurnAndStartsAgain) {
    ShimmerWave wave;
    for (int i = 0; i < 3; ++i) {
        Object& button = object.AddChild("Button");
        button.Add<Image>();
        wave.shimmers.emplace_back(button.Add<ShimmerVFX>(0.25f));
    }
    object.Add<ShimmerCycleController>(wave);
    RunFor(0.15f);
    for (const char* expected : {"x..", ".x.", "..x", "...", "x.."}) {
        std::string shining;
        for (const auto& shimmer : wave.shimmers) shining += IsShining(*shimmer) ? 'x' : '.';
        EXPECT_EQ(shining, expected);
        RunFor(0.3f);
    }
}

/// One letter a second from half a second on: x while the stripe crosses the picture.
std::string SweepsOver(const Component& shimmer, int seconds, const std::function<void(float)>& runFor) {
    std::string shining;
    runFor(0.5f);
    // The loop also runs on after its last letter, so three letters take 3.5 seconds and a
    // following call starts from there.
    for (int second = 0; second < seconds; ++second) {
        shining += IsShining(shimmer) ? 'x' : '.';
        runFor(1);
    }
    return shining;
}

// Thirteen letters cover 13.5 seconds. The sweeps seen at 1.5 and 11.5 are ten seconds apart, one
// cycle, and both have ended by the last look.
TEST_F(Effects, ATimedStripeSweepsAfterItsDelayAndThenOnceACycleUnlessItWorksOnlyOnce) {
    const struct {
        bool once;
        const char* sweeps;
        int ends;
    } cases[]{{false, ".x.........x.", 2}, {true, ".x...........", 1}};
    for (const auto& [once, sweeps, ends] : cases) {
        SCOPED_TRACE(once);
        Object& picture = object.AddChild("Picture");
        picture.Add<Image>();
        auto& shimmer = picture.Add<ShimmerImageUI>(ShimmerImageSettings{.shouldWorkOnlyOnce = once});
        std::vector<const ShimmerImageUI*> ended;
        shimmer.OnShimmerEnd.Subscribe(&shimmer, [&](ShimmerImageUI& each) { ended.push_back(&each); });
        EXPECT_EQ(SweepsOver(shimmer, 13, [this](float seconds) { RunFor(seconds); }), sweeps);
        EXPECT_EQ(ended, std::vector<const ShimmerImageUI*>(ends, &shimmer)) << "each sweep's end, with its stripe";
        // The handler refers to `ended`, which goes with this pass, so the picture must be gone
        // before time runs on.
        picture.Destroy();
        RunFor(0);
    }
}

TEST_F(Effects, AStripeThatMayNotStartByItselfWaitsForItsScreensObserver) {
    Object& alone = object.AddChild("Alone");
    alone.Add<Image>();
    const auto& independent = alone.Add<ShimmerImageUI>(ShimmerImageSettings{.autoStartWithoutObserver = false});
    // Comes after the first stripe and before the second, so that only the second finds an
    // observer.
    auto& observer = object.Add<ShimmersObserverUI>();
    Object& onScreen = object.AddChild("OnScreen");
    onScreen.Add<Image>();
    const auto& waiting = onScreen.Add<ShimmerImageUI>(ShimmerImageSettings{.autoStartWithoutObserver = false});
    RunFor(0);
    observer.StopAllShimmers();
    EXPECT_EQ(SweepsOver(waiting, 3, [this](float seconds) { RunFor(seconds); }), "...");
    observer.StartAllShimmers();
    EXPECT_EQ(SweepsOver(waiting, 3, [this](float seconds) { RunFor(seconds); }), ".x.");
    // Watches for longer than the ten-second cycle, so a late sweep would show too.
    EXPECT_EQ(SweepsOver(independent, 13, [this](float seconds) { RunFor(seconds); }), std::string(13, '.'))
        << "it had found no observer, and nothing starts it";
}

TEST_F(Effects, AStripeIsPreparedOverItsObjectsPictureOrSaysWhyNot) {
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    // Whatever is not an error lands in `notes`, and comparing whole lists also catches a surplus
    // message.
    const LogRedirect redirect([&](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? errors : notes).emplace_back(message);
    });
    auto& picture = object.Add<Image>();
    object.Add<ShimmerImageUI>(ShimmerImageSettings{.maskScale = 0.6f});
    RunFor(0);
    EXPECT_FLOAT_EQ(picture.ShineScale(), 0.6f);
    EXPECT_EQ(notes,
              std::vector<std::string>{"Shimmer can't find ShimmersObserverUI. This shimmer will work independently."});
    EXPECT_TRUE(errors.empty());

    Object& bare = object.AddChild("Bare");
    // Without a delay, a sweep would fall within the two seconds run below.
    const auto& unprepared = bare.Add<ShimmerImageUI>(ShimmerImageSettings{.startDelay = 0});
    RunFor(0);
    EXPECT_EQ(errors, std::vector<std::string>{"Shimmer's parent doesn't contain Image!"});
    EXPECT_NO_THROW(RunFor(2)) << "it never sweeps, and so never looks for a picture";
    EXPECT_TRUE(unprepared.IsActiveAndEnabled());
}

}  // namespace
}  // namespace vantorel
