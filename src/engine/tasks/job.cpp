/*
 * Drives one coroutine from launch to its end and passes the outcome to whoever waits for it.
 * Launch runs it to its first wait and hands it to the scheduler if it is still running; Resume
 * continues it, and Finish settles the state exactly once, frees the frame and resumes the
 * waiters. An exception is kept until a waiter sees it or it is reported as a fault.
 */
#include "engine/tasks/job.h"

#include <utility>

#include "engine/base/fault.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tasks/scheduler.h"

namespace engine {

Job::~Job() {
    ReportUnseenError();
}

void Job::ReportUnseenError() {
    // The flag is set along with the test, so an error is reported at most once, and not at all
    // after a waiter has received it.
    if (error && !std::exchange(errorSeen, true)) ReportFault(error);
}

void Job::ThrowUnlessSucceeded() {
    if (state == State::Succeeded) return;
    if (state != State::Failed) throw Cancelled();
    errorSeen = true;
    std::rethrow_exception(error);
}

void Job::Launch(std::coroutine_handle<> coroutine, Life ownerLife, bool asRoutine) {
    frame = coroutine;
    owner = std::move(ownerLife);
    isRoutine = asRoutine;
    Resume();
    if (state == State::Running) Global<Scheduler>().Add(shared_from_this());
}

void Job::Resume() {
    if (state != State::Running) return;
    // Still in the running state, but asked to stop or without its owner: the coroutine is not
    // entered again.
    if (!IsRunning()) return Finish(State::Stopped);
    // The coroutine may drop the last outside reference to this job while it runs.
    const auto kept = shared_from_this();
    condition = nullptr;
    child.reset();
    executing = true;
    frame.resume();
    executing = false;
    if (frame.done()) {
        Finish(error ? State::Failed : stopRequested ? State::Stopped : State::Succeeded);
    } else if (stopRequested) {
        Finish(State::Stopped);
    }
}

void Job::Stop() {
    if (state != State::Running) return;
    stopRequested = true;
    // A frame must not be destroyed while it executes, so in that case Resume finishes the job
    // once the coroutine has come back.
    if (!executing) Finish(State::Stopped);
}

void Job::StopIfOrphaned() {
    if (!owner.IsAlive()) Stop();
}

void Job::Fail(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Cancelled&) {
        stopRequested = true;
    } catch (...) {
        error = std::move(exception);
    }
}

void Job::Finish(State result) {
    if (state != State::Running) return;
    const auto kept = shared_from_this();
    // Set before anything below runs, so that calls coming back here from the child, the frame's
    // destructors or a waiter find the job ended and return.
    state = result;
    condition = nullptr;
    if (const auto part = std::exchange(child, nullptr)) part->Stop();
    if (frame) std::exchange(frame, nullptr).destroy();
    if (error) Global<Scheduler>().NoteFailure(kept);
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void Job::WaitFor(Condition& awaited) {
    condition = &awaited;
    waitingSinceFrame = Time::Frame();
}

void Job::WaitFor(const std::shared_ptr<Job>& other, bool stopsWithUs) {
    other->waiters.push_back(shared_from_this());
    // Holding it as the child lets Finish stop it when this job ends first.
    if (stopsWithUs) child = other;
}

}  // namespace engine
