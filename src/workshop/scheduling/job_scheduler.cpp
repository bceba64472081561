/*
 * Runs queued jobs one at a time on a worker thread and completes them in the main thread's
 * update. A job moves from the waiting queue to the worker and on to the finished queue. What its
 * work throws is kept in the job and thrown again on completion.
 */
#include "workshop/scheduling/job_scheduler.h"

#include "platform/scene.h"

namespace quib::ThreadUtils {

Job::Job(std::function<void()> work, Callback callback, std::any asyncState)
    : jobTask(std::move(work)), callback(std::move(callback)), asyncState(std::move(asyncState)) {}

void Job::Run() {
    try {
        jobTask();
    } catch (...) {
        exception = std::current_exception();
    }
}

void Job::Complete() {
    // A failed job ends here, without its callback and without being marked as completed.
    if (exception) std::rethrow_exception(exception);
    if (callback) callback(*this);
    isCompleted = true;
    completion.set_value();
}

JobScheduler& JobScheduler::Instance() {
    static Handle<JobScheduler> instance;
    if (!instance) instance = Scenes::Find<JobScheduler>(Search::All);
    if (!instance) instance = Scenes::CreateNode("JobScheduler").AddComponent<JobScheduler>();
    return *instance;
}

std::shared_ptr<Job> JobScheduler::AddJob(std::function<void()> work, Job::Callback callback,
                                          std::any asyncState) {
    auto job = std::make_shared<Job>(std::move(work), std::move(callback), std::move(asyncState));
    const std::lock_guard lock(mutex);
    workToBeDone.push_back(job);
    hasWork.notify_one();
    return job;
}

void JobScheduler::Awake() {
    workerThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void JobScheduler::Update() {
    std::unique_lock lock(mutex);
    const Queue finished = std::move(completedWork);
    completedWork.clear();
    // Callbacks may call AddJob, which locks the same mutex, so it has to be free by then.
    lock.unlock();
    for (const std::shared_ptr<Job>& job : finished) Guarded(this, [&] { job->Complete(); });
}

void JobScheduler::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true if jobs are queued, so the second test is
    // what ends the loop.
    while (hasWork.wait(lock, stop, [this] { return !workToBeDone.empty(); }) &&
           !stop.stop_requested()) {
        std::shared_ptr<Job> job = std::move(workToBeDone.front());
        workToBeDone.pop_front();
        lock.unlock();
        job->Run();
        lock.lock();
        // Moved, so that what its callback holds is never destroyed on this thread.
        completedWork.push_back(std::move(job));
    }
}

}  // namespace quib::ThreadUtils
