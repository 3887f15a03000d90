#pragma once

#include <memory>
#include <vector>

namespace engine {

class Job;

/// Keeps the waiting coroutines and resumes them, oldest first.
class Scheduler {
public:
    void Add(std::shared_ptr<Job> job);
    void ResumeDue();
    /// Unwinds the coroutines whose owner has ended. Called before a component's memory is freed, so that the
    /// destructors of their locals may still use it.
    void StopOrphans();
    /// Unwinds every coroutine without resuming any.
    void StopAll();

private:
    std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace engine
