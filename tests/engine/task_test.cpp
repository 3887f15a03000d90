/*
 * Checks how routines, tasks and timers advance with the frames and how they end: by finishing,
 * stopping, throwing, or losing their owner. Calling a coroutine runs it at once up to its first
 * wait; Frames and RunFor then carry it on. What ran is read from a shared trace string, from task
 * results and from the recorded faults.
 */
#include <thread>

#include "engine/runtime/dispatcher.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

namespace vantorel {
namespace {

class Worker : public Component {
public:
    explicit Worker(std::string& trace) : trace(trace) {}

    Routine Count() {
        for (;;) {
            trace += "r";
            co_await Seconds(0);
        }
    }
    Routine Delegate(Ref<Worker> other) { co_await other->Count(); }
    Task<int> Answer(float seconds) {
        co_await Seconds(seconds);
        trace += "a";
        co_return 42;
    }
    Task<> Fail(float seconds) {
        // With zero seconds there is no wait, so the task has already failed before anyone can
        // await it.
        if (seconds > 0) co_await Seconds(seconds);
        throw std::runtime_error("failed");
    }
    Routine DestroySelfAndWait() {
        co_await NextFrame();
        // The routine destroys its own owner while it is running, so the wait after this must
        // never return.
        GetObject().Destroy();
        co_await NextFrame();
        trace += "too late";
    }

private:
    std::string& trace;
};

// Turns the way a task ends into text, so that a cancellation and a failure can both be compared
// as strings.
Task<std::string> Outcome(Task<> task) {
    try {
        co_await task;
        co_return "done";
    } catch (const std::exception& e) {
        co_return e.what();
    }
}

class TaskTest : public EngineTest {
protected:
    Worker& NewWorker() { return Root().AddChild("Worker").Add<Worker>(trace); }
    std::string trace;
};

TEST_F(TaskTest, DisablingStopsRoutinesForGoodButNotTasks) {
    Worker& worker = NewWorker();
    const Routine routine = worker.Count();
    const Task<int> task = worker.Answer(0.5f);
    Frames(2);
    worker.SetEnabled(false);
    worker.Count();
    worker.SetEnabled(true);
    // One "r" came at the start and two from the frames; the Count() called while disabled adds
    // none. After 29 frames the half-second task is still waiting, and the 30th ends it.
    Frames(27);
    EXPECT_EQ(trace, "rrr");
    EXPECT_FALSE(routine.IsRunning());
    Frames(1);
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsWorkAndCancelsThoseWaiting) {
    Worker& worker = NewWorker();
    const auto outcome = Outcome(worker.Answer(1));
    After(&worker, 1, [&] { trace += "timer"; });
    worker.DestroySelfAndWait();
    RunFor(2);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(outcome.Result(), Cancelled().what());
}

TEST_F(TaskTest, StoppingARoutineStopsTheOneItRuns) {
    const Routine outer = NewWorker().Delegate(NewWorker());
    Frames(1);
    outer.Stop();
    Frames(3);
    EXPECT_EQ(trace, "rr");
}

TEST_F(TaskTest, AnExceptionReachesTheAwaiterOrElseIsAFault) {
    Worker& worker = NewWorker();
    const auto atOnce = Outcome(worker.Fail(0));
    const auto joined = Outcome(WhenAll(worker.Fail(0.1f), worker.Answer(0.5f)));
    RunFor(0.3f);
    // The first task failed at 0.1 s, but WhenAll passes the failure on only when the second has
    // ended too, at 0.5 s.
    EXPECT_TRUE(joined.IsRunning());
    RunFor(0.3f);
    EXPECT_EQ(atOnce.Result(), "failed");
    EXPECT_EQ(joined.Result(), "failed");
    EXPECT_TRUE(TakeFaults().empty());

    // Nobody awaits this task, so its exception ends up among the faults.
    worker.Fail(0.1f);
    RunFor(0.2f);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TaskTest, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetScale(0);
    After(&runtime, 0.1f, [&] { trace += "game "; });
    AfterRealSeconds(&runtime, 0.2f, [&] { trace += "real "; });
    // The first tick comes after 0.5 s and the next ones 0.25 s apart: 0.5, 0.75 and 1 make three
    // ticks in the one second of game time.
    const auto ticks = Every(&runtime, 0.5f, 0.25f, [&] { trace += "tick "; });
    RunFor(1);
    Time::SetScale(1);
    RunFor(1);
    ticks.Stop();
    RunFor(1);
    EXPECT_EQ(trace, "real game tick tick tick ");
}

TEST_F(TaskTest, AnotherThreadCompletesATaskThroughTheDispatcher) {
    const Completion<int> answer;
    // The dispatcher is fetched in the capture, on the test's own thread. The new thread only
    // queues the two completions; they run in the next frame, and the second does not replace the
    // first's value.
    std::thread([dispatcher = Global<Dispatcher>(), &answer] {
        dispatcher.Enqueue([&] { answer.Complete(1); });
        dispatcher.Enqueue([&] { answer.Complete(2); });
    }).join();
    const auto outcome = Outcome(answer.GetTask());
    EXPECT_TRUE(outcome.IsRunning());
    Frames(1);
    EXPECT_EQ(outcome.Result(), "done");
    EXPECT_EQ(answer.GetTask().Result(), 1);
}

}  // namespace
}  // namespace vantorel
