#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The way back to the main thread. Copy `Global<Dispatcher>()` on the main thread and give the copy to the worker;
/// it stays safe to use after the runtime has ended, when what is posted never runs.
class Dispatcher {
public:
    Dispatcher();

    /// Runs `action` on the main thread early in the next frame. May be called from any thread.
    void Enqueue(std::function<void()> action) const;
    void RunQueued();

private:
    struct Queue;
    std::shared_ptr<Queue> queue;
};

}  // namespace engine
