#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/owner.h"

namespace engine {

/// Thrown by `co_await` when what was awaited was stopped or lost its owner. If nothing catches it, it stops the
/// waiting coroutine too, without an error.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : runtime_error("the awaited task was stopped") {}
};

/// Something a coroutine can wait for, asked once a frame from the next frame on.
class Condition {
public:
    virtual bool IsMet() = 0;

protected:
    ~Condition() = default;
};

/// The state behind a Task or Routine, which outlives the coroutine's frame. Game code uses task.h instead.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class State { Running, Succeeded, Failed, Stopped };

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    /// Reports an exception that nobody has awaited.
    ~Job();

    bool IsRunning() const { return state == State::Running && !stopRequested && (!frame || owner.IsAlive()); }
    bool HasSucceeded() const { return state == State::Succeeded; }
    /// Throws the job's exception, or Cancelled, unless it has succeeded.
    void ThrowUnlessSucceeded();

    /// Runs a new coroutine up to its first wait. A routine's exception is a fault unless it is being awaited.
    void Launch(std::coroutine_handle<> coroutine, Life ownerLife, bool asRoutine);
    /// Destroys the coroutine where it waits; one that is executing goes on up to its next wait.
    void Stop();
    /// Ends a job that has no coroutine.
    void Finish(State result);
    void Fail(std::exception_ptr exception);

    void WaitFor(Condition& awaited);
    /// `stopsWithUs` makes the other job part of this one.
    void WaitFor(const std::shared_ptr<Job>& other, bool stopsWithUs);

private:
    friend class Scheduler;
    void Resume();
    void StopIfOrphaned();
    void ReportUnseenError();

    State state = State::Running;
    std::coroutine_handle<> frame;
    Life owner;
    Condition* condition = nullptr;
    std::uint64_t waitingSinceFrame = 0;
    std::shared_ptr<Job> child;
    std::vector<std::shared_ptr<Job>> waiters;
    std::exception_ptr error;
    bool errorSeen = false;
    bool isRoutine = false;
    bool executing = false;
    bool stopRequested = false;
};

}  // namespace engine
