/*
 * Keeps the running jobs and resumes those whose condition is met, once per call of ResumeDue.
 * Jobs that wait for another job have no condition and are resumed by that job instead. Failed
 * jobs are held weakly, so that noting a failure does not keep the job alive.
 */
#include "engine/tasks/scheduler.h"

#include "engine/base/fault.h"
#include "engine/runtime/time.h"
#include "engine/tasks/job.h"

namespace engine {

void Scheduler::Add(std::shared_ptr<Job> job) {
    jobs.push_back(std::move(job));
}

// These loops go by index because a coroutine may launch others.
void Scheduler::ResumeDue() {
    const auto frame = Time::Frame();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Job& job = *jobs[i];
        job.StopIfOrphaned();
        // A job that began to wait in this frame is not asked until the next, including one
        // launched or resumed earlier in this loop.
        if (!job.condition || job.waitingSinceFrame == frame) continue;
        try {
            if (job.condition->IsMet()) job.Resume();
        } catch (...) {
            // An exception from the condition itself ends the job, as Cancelled or as a failure.
            job.Fail(std::current_exception());
            job.Finish(job.error ? Job::State::Failed : Job::State::Stopped);
        }
    }
    std::erase_if(jobs, [](const auto& job) { return job->state != Job::State::Running; });
    // Done after the loop, so a waiter resumed in it has had its chance to receive the error.
    for (const auto& handle : failed) {
        if (const auto job = handle.lock(); job && job->isRoutine) job->ReportUnseenError();
    }
    std::erase_if(failed, [](const auto& handle) { return handle.expired(); });
}

void Scheduler::StopOrphans() {
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->StopIfOrphaned();
}

void Scheduler::StopAll() {
    // Stopping can run destructors that launch new jobs, so this goes on until a round leaves
    // none.
    while (!jobs.empty()) {
        const auto stopping = std::exchange(jobs, {});
        // All are marked before the first is stopped. Otherwise stopping one would resume a waiter
        // that is about to be stopped itself.
        for (const auto& job : stopping) job->stopRequested = true;
        for (const auto& job : stopping) job->Stop();
    }
}

void Scheduler::NoteFailure(const std::shared_ptr<Job>& job) {
    failed.push_back(job);
}

void Scheduler::ReportUnseenFailures() {
    for (const auto& handle : std::exchange(failed, {})) {
        if (const auto job = handle.lock()) job->ReportUnseenError();
    }
}

}  // namespace engine
