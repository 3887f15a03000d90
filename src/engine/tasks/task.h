#pragma once

// Coroutines on the main thread. Calling one starts it; the result is a handle that may be dropped, kept or awaited.
//
//  - A member `Task<T>` of an Owner ends with that owner; any other lasts as long as the runtime.
//  - A member `Routine` of a Component also ends when the component is disabled, and does not start while it is.
//  - A free function counts as a member of its first parameter, if that is a reference to an Owner.
//
// Take all other parameters by value, and never make a capturing lambda a coroutine.
//
// g++ 12 miscompiles these at every level of optimisation, so give the value a name on the line before:
//  - co_await in the condition of an if, while, for or switch. A coroutine with no local variable then crashes.
//  - `?:`, `&&` or `||` in a statement that awaits. A temporary in the branch not taken is made all the same, and
//    one that is the result of `?:` is destroyed twice.
//  - An aggregate (`{name, 1}`, or a default argument `= {}`), or a lambda that captures by value, made in a
//    statement that awaits. Its strings, Refs and functions are copied bit by bit and destroyed twice.
// tools/check_coroutines finds all of them but the default argument and an aggregate made with parentheses.

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/job.h"

namespace engine {

/// What can be asked of any coroutine. A default-made handle stands for one that has succeeded.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Job> job) : job(std::move(job)) {}

    bool IsRunning() const { return job && job->IsRunning(); }
    bool HasSucceeded() const { return !job || job->HasSucceeded(); }
    /// Whoever awaits it gets Cancelled.
    void Stop() const;

    struct Awaiter {
        Awaiter(std::shared_ptr<Job> job, bool stopsWithWaiter);
        ~Awaiter();
        bool await_ready() const { return !job || !job->IsRunning(); }
        void await_suspend(auto waiter) const { waiter.promise().job->WaitFor(job, stopsWithWaiter); }
        void await_resume() const;

        std::shared_ptr<Job> job;
        bool stopsWithWaiter;
    };
    Awaiter operator co_await() const { return {job, false}; }

protected:
    std::shared_ptr<Job> job;
};

template <class T = void>
class Task;
class Routine;

namespace coroutines {

const Life& RuntimeLife();

template <class T>
struct JobWithResult : Job {
    std::optional<T> result;
};

struct PromiseBase {
    PromiseBase(std::shared_ptr<Job> job, const Life& owner, bool isRoutine);
    ~PromiseBase();

    /// Hands the suspended coroutine to its job, which runs it at once.
    struct Launcher {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const;
        void await_resume() const noexcept {}
        PromiseBase* promise;
    };
    Launcher initial_suspend() noexcept { return {this}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { job->Fail(std::current_exception()); }

    std::shared_ptr<Job> job;
    Life owner;
    bool isRoutine;
};

inline const Life& OwnerOf() {
    return RuntimeLife();
}

template <class First>
const Life& OwnerOf(const First& first, const auto&...) {
    if constexpr (std::is_convertible_v<const First*, const Owner*>) {
        return static_cast<const Owner&>(first).GetLife();
    } else {
        return RuntimeLife();
    }
}

}  // namespace coroutines

template <>
class Task<void> : public TaskHandle {
public:
    using TaskHandle::TaskHandle;
    /// Any task or routine, without its result.
    Task(const TaskHandle& other) : TaskHandle(other) {}
    Task() = default;

    struct promise_type : coroutines::PromiseBase {
        promise_type(const auto&... args) : PromiseBase(std::make_shared<Job>(), coroutines::OwnerOf(args...), false) {}
        Task get_return_object() { return Task(job); }
        void return_void() {}
    };
};

template <class T>
class Task : public TaskHandle {
public:
    using TaskHandle::TaskHandle;

    /// The result of a task that has ended; throws what awaiting it would.
    const T& Result() const { return ResultOf(job); }

    struct Awaiter : TaskHandle::Awaiter {
        using TaskHandle::Awaiter::Awaiter;
        T await_resume() const { return ResultOf(job); }
    };
    Awaiter operator co_await() const { return {job, false}; }

    struct promise_type : coroutines::PromiseBase {
        promise_type(const auto&... args)
            : PromiseBase(std::make_shared<State>(), coroutines::OwnerOf(args...), false) {}
        Task get_return_object() { return Task(job); }
        void return_value(T value) { static_cast<State&>(*job).result.emplace(std::move(value)); }
    };

private:
    using State = coroutines::JobWithResult<T>;

    static const T& ResultOf(const std::shared_ptr<Job>& job) {
        if (!job) throw Cancelled();
        job->ThrowUnlessSucceeded();
        return *static_cast<const State&>(*job).result;
    }
};

class Routine : public TaskHandle {
public:
    using TaskHandle::TaskHandle;

    /// `co_await Step()` runs Step as a part of the caller, which stops it when it is stopped itself.
    Awaiter operator co_await() && { return {job, true}; }
    Awaiter operator co_await() const& { return {job, false}; }

    struct promise_type : coroutines::PromiseBase {
        promise_type(const auto&... args) : PromiseBase(std::make_shared<Job>(), RoutineOwnerOf(args...), true) {}
        Routine get_return_object() { return Routine(job); }
        void return_void() {}
    };

private:
    static const Life& RoutineOwnerOf() { return coroutines::RuntimeLife(); }
    static const Life& RoutineOwnerOf(const auto& first, const auto&...) {
        if constexpr (requires { first.WhileEnabled(); }) {
            return first.WhileEnabled()->GetLife();
        } else {
            return coroutines::OwnerOf(first);
        }
    }
};

/// A task that a callback ends. Copies share the task; only the first Complete counts, and it resumes those who wait
/// at once. Keep it in a named variable: `Completion<bool> answer; Ask(answer); co_await answer.GetTask();`
template <class T = void>
class Completion {
public:
    template <class... Value>
    void Complete(Value&&... value) const {
        if (!job->IsRunning()) return;
        if constexpr (!std::is_void_v<T>) job->result.emplace(std::forward<Value>(value)...);
        job->Finish(Job::State::Succeeded);
    }
    Task<T> GetTask() const { return Task<T>(job); }

private:
    using State = std::conditional_t<std::is_void_v<T>, Job, coroutines::JobWithResult<T>>;
    std::shared_ptr<State> job = std::make_shared<State>();
};

}  // namespace engine
