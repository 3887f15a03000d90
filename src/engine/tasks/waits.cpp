/*
 * Holds the timed waits, the join of several tasks and the timers. A wait fixes its end on the
 * clock when it is made, and later only compares the clock with it. The timers are coroutines that
 * await such a wait and then run their action through Guarded.
 */
#include "engine/tasks/waits.h"

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Thirty steps of 1/60 s must count as half a second, however the floats round.
constexpr double kTolerance = 1e-5;

template <class Delay>
Task<> CallAfter(const Owner&, float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    Guarded(action);
}

Task<> CallEvery(const Owner&, float firstDelay, float interval, std::function<void()> action) {
    // Counts from the planned time, so that lateness does not add up. With an interval of 0.1, a
    // call due at 1.0 but made at 1.02 is followed by one due at 1.1. If it is made at 1.25, the
    // next is due at 1.25, and the missed ones are dropped.
    for (double due = Time::Now() + firstDelay;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guarded(action);
    }
}

}  // namespace

Seconds::Seconds(float seconds) : end(Time::Now() + seconds - kTolerance) {}

bool Seconds::IsMet() {
    return Time::Now() >= end;
}

RealSeconds::RealSeconds(float seconds) : end(Time::RealNow() + seconds - kTolerance) {}

bool RealSeconds::IsMet() {
    return Time::RealNow() >= end;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    bool anyStopped = false;
    // Goes by the order of the list, not of time: if the second task fails before the first, the
    // failure of the first is still the one thrown.
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (const Cancelled&) {
            anyStopped = true;
        } catch (...) {
            if (firstFailure) {
                ReportFault(std::current_exception());
            } else {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    if (anyStopped) throw Cancelled();
}

Task<> After(const Owner* owner, float seconds, std::function<void()> action) {
    // A coroutine finds its owner through a reference, so the pointer, which must not be null, is
    // turned into one here.
    return CallAfter<Seconds>(*owner, seconds, std::move(action));
}

Task<> AfterRealSeconds(const Owner* owner, float seconds, std::function<void()> action) {
    return CallAfter<RealSeconds>(*owner, seconds, std::move(action));
}

Task<> Every(const Owner* owner, float firstDelay, float interval, std::function<void()> action) {
    return CallEvery(*owner, firstDelay, interval, std::move(action));
}

}  // namespace engine
