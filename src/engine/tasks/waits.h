#pragma once

// What a coroutine can wait for, and the timers built on it.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

/// The base of every wait that lasts at least until the next frame.
class Wait : public Condition {
public:
    bool await_ready() const { return false; }
    void await_suspend(auto waiter) { waiter.promise().job->WaitFor(*this); }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool IsMet() override { return true; }
};

/// Game time. A wait of zero lasts one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsMet() override;

private:
    double end;
};

/// Time that ignores the time scale.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsMet() override;

private:
    double end;
};

/// Goes on at once if the predicate holds, and otherwise asks it once a frame.
template <class Predicate>
class Until final : public Wait {
public:
    static_assert(std::is_trivially_destructible_v<Predicate>, "capture by reference: see the note in task.h");
    explicit Until(Predicate predicate) : predicate(predicate) {}
    bool await_ready() { return IsMet(); }
    bool IsMet() override { return static_cast<bool>(predicate()); }

private:
    Predicate predicate;
};

/// Waits for all to end, then throws the first failure among them, or Cancelled if one was stopped. Further
/// failures are faults.
Task<> WhenAll(std::vector<Task<>> tasks);
template <std::derived_from<TaskHandle>... Tasks>
Task<> WhenAll(const Tasks&... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

/// Calls `action` once, unless the owner ends or the result is stopped first. The owner may be `WhileEnabled()`.
Task<> After(const Owner* owner, float seconds, std::function<void()> action);
Task<> AfterRealSeconds(const Owner* owner, float seconds, std::function<void()> action);
/// Calls `action` after `firstDelay` and then every `interval` of game time, at most once a frame.
Task<> Every(const Owner* owner, float firstDelay, float interval, std::function<void()> action);

}  // namespace engine
