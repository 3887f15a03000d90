/*
 * Collects actions from any thread under a mutex and runs them in posting order on the thread that
 * calls RunQueued.
 */
#include "engine/runtime/dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/fault.h"

namespace engine {

struct Dispatcher::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Dispatcher::Dispatcher() : queue(std::make_shared<Queue>()) {}

void Dispatcher::Enqueue(std::function<void()> action) const {
    const std::scoped_lock lock(queue->mutex);
    queue->actions.push_back(std::move(action));
}

void Dispatcher::RunQueued() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue->mutex);
        // Taken out under the lock but run without it, so an action may call Enqueue; what it
        // posts waits for the next RunQueued.
        due.swap(queue->actions);
    }
    for (const auto& action : due) Guarded(action);
}

}  // namespace engine
