#include "engine/tasks/task.h"

#include "engine/runtime/runtime.h"

namespace engine {

void TaskHandle::Stop() const {
    // The copy keeps the job alive if stopping it destroys this handle.
    if (const auto kept = job) kept->Stop();
}

TaskHandle::Awaiter::Awaiter(std::shared_ptr<Job> job, bool stopsWithWaiter)
    : job(std::move(job)), stopsWithWaiter(stopsWithWaiter) {}

TaskHandle::Awaiter::~Awaiter() = default;

void TaskHandle::Awaiter::await_resume() const {
    if (job) job->ThrowUnlessSucceeded();
}

namespace coroutines {

const Life& RuntimeLife() {
    return Runtime::Current().GetLife();
}

PromiseBase::PromiseBase(std::shared_ptr<Job> job, const Life& owner, bool isRoutine)
    : job(std::move(job)), owner(owner), isRoutine(isRoutine) {}

PromiseBase::~PromiseBase() = default;

void PromiseBase::Launcher::await_suspend(std::coroutine_handle<> frame) const {
    // The frame, and this awaiter in it, may be gone when Launch returns.
    const auto job = promise->job;
    job->Launch(frame, promise->owner, promise->isRoutine);
}

}  // namespace coroutines
}  // namespace engine
