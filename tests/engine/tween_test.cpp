/*
 * Checks tweens by running them for a known time and comparing the object's position, scale or
 * opacity with values worked out by hand. Most tests share one object, and the callbacks made by
 * Note write to a trace that shows which ran and in what order. A tween starts without being
 * stored, so many tests drop the returned handle.
 */
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the expected positions follow from simple proportions.
    Tween MoveTo(float x, float seconds) { return TweenPositionX(thing, x, seconds, Ease::Linear); }
    float X() const { return thing->Position().x; }
    std::function<void()> Note(const char* word) {
        return [this, word] { trace += word; };
    }

    Ref<Object> thing = Root().AddChild("thing");
    std::string trace;
};

Task<bool> ReachesEnd(Tween tween) {
    co_return co_await tween;
}

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InFlash); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) { return Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
            // Neighbouring points are a thousandth apart, so a larger difference means a jump in
            // the curve. The outer loop ends at InFlash; a curve placed after it in Ease would not
            // be checked.
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "ease " << ease << " at " << step;
        }
    }
    EXPECT_GT(Eased(*ParseEase("OutBack"), 0.6f), 1);
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelayAndTheEndIsExact) {
    const auto done = ReachesEnd(MoveTo(0.3f, 0.5f).SetDelay(0.5f).OnComplete(Note("end")));
    RunFor(0.25f);
    // Moved during the delay, so the tween must start from 10.3. At 0.75 s it is half done: 10.3 -
    // 10 / 2 = 5.3.
    thing->SetPosition({10.3f, 0});
    RunFor(0.5f);
    EXPECT_NEAR(X(), 5.3f, 1e-3);
    RunFor(0.25f);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_TRUE(done.Result());
    RunFor(1);
    EXPECT_EQ(trace, "end");
}

TEST_F(TweenTest, TwoTweensOfOnePropertyBothRunAndTheLaterIsSeen) {
    MoveTo(100, 1).OnComplete(Note("first"));
    MoveTo(-10, 0.5f).OnComplete(Note("second "));
    RunFor(0.5f);
    // Both tweens write X in each frame and the later one wins; the first alone would be at 50
    // here.
    EXPECT_EQ(X(), -10);
    RunFor(0.5f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, "second first");
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensQuietly) {
    const auto done = ReachesEnd(MoveTo(1, 1).OnUpdate([&] { thing->Destroy(); }).OnComplete(Note("end")));
    // The sequence belongs to the runtime and not to thing, so it outlives the target of its own
    // step and still reaches the callback.
    Sequence(runtime).Append(TweenScale(thing, 2, 0.5f)).AppendCallback(Note("sequence"));
    RunFor(2);
    EXPECT_FALSE(done.Result());
    EXPECT_EQ(trace, "sequence");
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderInEveryLoop) {
    Sequence(thing)
        .AppendCallback(Note("["))
        .Append(MoveTo(10, 0.5f))
        .Join(TweenScale(thing, 3, 1, Ease::Linear))
        .Append(MoveTo(20, 0.5f))
        .InsertCallback(0.7f, Note("-"))
        .AppendCallback(Note("]"))
        .SetLoops(2);
    // One loop lasts 1.5 s: the joined scale takes 1 s, and the second move starts only after it.
    // At 1.25 s that move is half done, at 15.
    RunFor(1.25f);
    EXPECT_NEAR(X(), 15, 1e-2);
    RunFor(0.5f);
    // At 1.75 s the second loop is 0.25 s old. Its first move starts from 0 again, which gives 5;
    // from 20 it would give 15.
    EXPECT_NEAR(X(), 5, 1e-2);
    EXPECT_NEAR(thing->Scale().x, 1.5f, 1e-2);
    RunFor(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(trace, "[-][-]");
    EXPECT_FALSE(IsTweening(thing));
}

TEST_F(TweenTest, TweensArePausedCompletedAndKilledByTarget) {
    MoveTo(6, 1).SetLoops(kForever, LoopType::Yoyo);
    RunFor(1.5f);
    SetTweensPaused(thing, true);
    RunFor(0.2f);
    KillTweens(thing);
    RunFor(0.2f);
    // At 1.5 s the yoyo was halfway back from 6 to 0; neither the pause nor the kill moved it from
    // there.
    EXPECT_NEAR(X(), 3, 1e-2);

    ShakeScale(thing, 1, 0.15f);
    MoveTo(8, 1).SetDelay(5).OnComplete(Note("end"));
    RunFor(0.1f);
    EXPECT_NE(thing->Scale(), Vec2(1));
    // Completing jumps to the end even for the move that is still in its delay, and does not call
    // its OnComplete.
    CompleteTweens(thing);
    EXPECT_EQ(thing->Scale(), Vec2(1));
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, AWholeNumberReachesItsEndOnlyWhenTheTweenEnds) {
    for (const auto& [from, to] : {std::pair{10, 8}, std::pair{0, 3}}) {
        SCOPED_TRACE(from);
        int shown = from;
        TweenInt(*thing, from, to, 1, [&](int value) { shown = value; });
        // Rounding to the nearest number would show 8 as soon as the value fell below 8.5, well
        // before the end. One pair falls and the other rises, so both directions are covered.
        RunFor(0.95f);
        EXPECT_NE(shown, to) << "even on an easing that slows down at the end";
        EXPECT_NE(shown, from);
        RunFor(0.1f);
        EXPECT_EQ(shown, to);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveAtTimeScaleZero) {
    Time::SetScale(0);
    MoveTo(1, 0.1f);
    TweenOpacity(thing, 0, 0.1f).SetUnscaled();
    RunFor(0.2f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(thing->Opacity(), 0);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAtAnEvenSpeed) {
    // Half of the length 1 + 3 is 2: one unit along the first leg and one up the second.
    EXPECT_EQ(Path({{0, 0}, {1, 0}, {1, 3}}, PathType::Linear).At(0.5f), Vec2(1, 1));
    EXPECT_NEAR(Path({{0, 0}, {2, 2}, {4, 0}}, PathType::CatmullRom).At(0.5f).y, 2, 1e-3);
    // The end point comes first, then the two control points; the curve starts where the object
    // stands. Halfway its height is 3/8 * 4 + 3/8 * 4 = 3.
    TweenPath(thing, {{4, 0}, {0, 4}, {4, 4}}, PathType::CubicBezier, 1, Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(thing->Position().y, 3, 1e-2);
    RunFor(0.5f);
    EXPECT_EQ(thing->Position(), Vec2(4, 0));
}

}  // namespace
}  // namespace vantorel
