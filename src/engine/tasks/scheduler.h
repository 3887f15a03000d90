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

    /// Sees to it that the job's exception is reported if nobody awaits it, even while a handle keeps the job. For
    /// a routine that is within a frame; a task may be awaited much later, so it has until the end of the run.
    void NoteFailure(const std::shared_ptr<Job>& job);
    void ReportUnseenFailures();

private:
    std::vector<std::shared_ptr<Job>> jobs;
    std::vector<std::weak_ptr<Job>> failed;
};

}  // namespace engine
