// What callbacks and destructors may do to the very thing that is running them.

#include <algorithm>

#include "engine/base/observable.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

/// Runs `action` when the last copy of the result is destroyed.
std::shared_ptr<void> OnRelease(std::function<void()> action) {
    // A shared pointer calls its deleter even when it holds null, so no object is needed. Copies
    // share the one deleter, and the action runs once.
    return {nullptr, [action](void*) { action(); }};
}

// Lets a test put its own code into a component's update and destruction; both do nothing until
// they are set.
class Hooks : public Component {
public:
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDestroy = [] {};

private:
    void Update() override { onUpdate(); }
    void OnDestroy() override { onDestroy(); }
};

// `Kind` is the coroutine's return type, so the same failure can be tried as a `Routine` or as a
// `Task`. The message is taken by value, since the coroutine may read it long after the caller's
// string has gone.
template <class Kind>
Kind Throw(std::string message, float seconds) {
    // At 0 seconds nothing is awaited, and the exception comes before the first wait.
    if (seconds > 0) co_await Seconds(seconds);
    throw std::runtime_error(message);
}

// Gives a task somebody who waits for it; a failure of `other` is thrown on into this one.
Task<> Await(TaskHandle other) {
    co_await other;
}

using Reentrancy = EngineTest;
using Faults = std::vector<std::string>;

TEST_F(Reentrancy, AHandlersCapturesMayUseTheSignalAsTheyAreDropped) {
    Signal<> signal;
    Owner leaving;
    int calls = 0;
    // The handler itself does nothing. Unsubscribing destroys its guard, which publishes the
    // signal in the middle of the removal, and the remaining subscriber must hear that once.
    signal.Subscribe(&leaving, [guard = OnRelease([&] { signal.Publish(); })] {});
    signal.Subscribe(&runtime, [&] { ++calls; });
    signal.Unsubscribe(&leaving);
    EXPECT_EQ(calls, 1);
}

TEST_F(Reentrancy, NobodyIsLeftWithAValueThatAHandlerHasReplaced) {
    Observable<int> lives;
    int shown = 0;
    lives.Subscribe(&runtime, [&](int count) { lives.Set(std::min(count, 5)); });
    lives.Subscribe(&runtime, [&](int count) { shown = count; });
    // The first handler replaces 9 by 5 while 9 is still being handed out. Whatever the order of
    // the calls, the second must not be left with 9.
    lives.Set(9);
    EXPECT_EQ(shown, 5);
}

TEST_F(Reentrancy, ATweenMayCompleteOrExtendItselfFromItsCallbacks) {
    Object& object = Root().AddChild("Thing");
    int completions = 0;
    const Tween hasty = TweenPositionX(object, 8, 10).OnComplete([&] { ++completions; });
    // Completes the tween from within its own update; its completion must still be counted only
    // once.
    hasty.OnUpdate([&] { hasty.Complete(true); });

    const Sequence growing(object);
    // The first step adds twenty more to the list it is being run from. With the step appended
    // below and the completed tween, that makes 20 + 1 + 1 = 22.
    growing.AppendCallback([&] {
        for (int i = 0; i < 20; ++i) growing.AppendCallback([&] { ++completions; });
    });
    growing.AppendCallback([&] { ++completions; }).AppendInterval(0.1f);
    RunFor(0.2f);
    EXPECT_EQ(object.Position().x, 8);
    EXPECT_EQ(completions, 22);
}

TEST_F(Reentrancy, AnEndedTweenLetsGoOfItsCallbacksEvenIfTheyHoldIt) {
    Object& object = Root().AddChild("Thing");
    {
        const Sequence sequence(object);
        const auto guard = OnRelease([&] { TweenPositionX(object, 3, 0); });
        // The callback holds the sequence that holds it, so the two would keep each other alive.
        // The guard is released only if ending the sequence drops its callbacks, and its release
        // is what moves the object to 3.
        sequence.AppendInterval(0.1f).AppendCallback([sequence, guard] { sequence.Kill(); });
    }
    RunFor(0.2f);
    EXPECT_EQ(object.Position().x, 3);
}

TEST_F(Reentrancy, TheStepsOfASequenceEndWithItsOwnerWheneverThatEnds) {
    Object& object = Root().AddChild("Thing");
    Owner group;
    Sequence(group).Append(TweenScale(object, 2, 1));
    // Ends the sequence's owner from a callback, while tweens are being run. The scale tween has a
    // second to go and belongs to another object, but must end with the sequence.
    TweenOpacity(object, 0, 0).OnComplete([&] { group.EndLife(); });
    Frames(2);
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(Reentrancy, NoExceptionIsLostBecauseItsHandleIsKept) {
    const Routine early = Throw<Routine>("before the first wait", 0);
    Frames();
    EXPECT_EQ(TakeFaults(), Faults{"runtime_error: before the first wait"});

    const Routine deserted = Throw<Routine>("after its waiter left", 0.1f);
    // The waiter leaves before the failure comes, so nobody is there to take it and it must be
    // reported as a fault.
    Await(deserted).Stop();
    RunFor(0.2f);
    EXPECT_EQ(TakeFaults(), Faults{"runtime_error: after its waiter left"});

    const Task<> unasked = Throw<Task<>>("never awaited", 0.1f);
    RunFor(0.2f);
    // A `Task` keeps its exception for somebody who may still await it, so there is no fault yet;
    // quitting ends that chance and brings it out.
    EXPECT_EQ(TakeFaults(), Faults{});
    runtime.Quit();
    EXPECT_EQ(TakeFaults(), Faults{"runtime_error: never awaited"});
}

TEST_F(Reentrancy, WhenAllThrowsTheFirstRealFailureAndReportsTheRest) {
    // A stopped task does not count as a failure, so `WhenAll` must pass over it though it comes
    // first.
    const Task<> stopped = After(&runtime, 1, [] {});
    stopped.Stop();
    const Task<> all = WhenAll(stopped, Throw<Task<>>("first", 0.1f), Throw<Task<>>("second", 0.1f));
    RunFor(0.2f);
    // The second failure is reported at once, as only one can be thrown; the first waits for
    // whoever awaits the whole.
    EXPECT_EQ(TakeFaults(), Faults{"runtime_error: second"});
    Await(all);
    EXPECT_EQ(TakeFaults(), Faults{"runtime_error: first"});
}

TEST_F(Reentrancy, WhatIsMovedIntoADyingObjectIsDestroyedProperly) {
    Object& pool = Root().AddChild("Pool");
    Object& item = Root().AddChild("Item");
    bool itemWasTold = false;
    item.Add<Hooks>().onDestroy = [&] { itemWasTold = true; };
    // Moves the item in while the pool is already being destroyed. It must get its own `OnDestroy`
    // call and not just vanish with its new parent.
    pool.Add<Hooks>().onDestroy = [&] { item.SetParent(pool); };
    pool.Destroy();
    Frames();
    EXPECT_TRUE(itemWasTold);
}

TEST_F(Reentrancy, QuittingFromAHookWaitsForTheEndOfTheFrame) {
    const Ref<Hooks> hooks = Root().AddChild("Quitter").Add<Hooks>();
    bool survived = false;
    hooks->onUpdate = [&] {
        runtime.Quit();
        // Read right after `Quit`, inside the hook: the component must still exist, or the running
        // function would have lost its captures.
        survived = static_cast<bool>(hooks);
    };
    Frames();
    EXPECT_TRUE(survived);
    EXPECT_FALSE(hooks);
}

// The new children tend to get the addresses of the old.
TEST_F(Reentrancy, ALayoutPlacesChildrenThatWereReplacedWhileItWasHidden) {
    Object& row = Root().AddChild("Row");
    row.Add<Layout>(LayoutRule{.padding = {10, 10}, .align = anchor::kLeft});
    row.SetPivot(anchor::kLeft);
    // Whether an address is used again is up to the allocator, so one round could pass by luck.
    for (int round = 0; round < 20; ++round) {
        row.SetActive(false);
        for (Object* old : row.Children()) old->Destroy();
        Frames();
        // Starts away from the expected place, so a child that the layout took for the old one and
        // skipped would show.
        Object& child = row.AddChild("Child", {99, 99});
        row.SetActive(true);
        ASSERT_EQ(child.Position(), Vec2(0, 0)) << round;
    }
}

}  // namespace
}  // namespace vantorel
