/// One worker thread that runs jobs in their order, and hands each back to the main thread for its
/// callback. The work itself must touch no node, component or handle.
#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/scene/component.h"

namespace quib::ThreadUtils {

class Job {
public:
    using Callback = std::function<void(Job&)>;

    Job(std::function<void()> work, Callback callback, std::any asyncState);

    /// From after its callback on; never for a job whose work threw.
    bool IsCompleted() const { return isCompleted; }
    const std::any& AsyncState() const { return asyncState; }
    /// Ready when the job is completed. Not for the main thread to wait on, which completes it.
    std::shared_future<void> AsyncWaitHandle() const { return waitHandle; }

private:
    friend class JobScheduler;

    void Run();
    /// Throws what the work threw.
    void Complete();

    std::function<void()> jobTask;
    Callback callback;
    std::any asyncState;
    std::exception_ptr exception;
    std::atomic<bool> isCompleted = false;
    std::promise<void> completion;
    std::shared_future<void> waitHandle = completion.get_future();
};

/// Destroying it waits for the job that is running, and drops all that are not completed.
class JobScheduler final : public Component {
public:
    /// Makes one when there is none.
    static JobScheduler& Instance();

    std::shared_ptr<Job> AddJob(std::function<void()> work, Job::Callback callback = {},
                                std::any asyncState = {});

    void Awake() override;
    void Update() override;
    void OnDestroy() override { workerThread = {}; }

private:
    using Queue = std::deque<std::shared_ptr<Job>>;

    void Work(const std::stop_token& stop);

    std::mutex mutex;  ///< Guards both queues, and is never held while a job or a callback runs.
    std::condition_variable_any hasWork;
    Queue workToBeDone;
    Queue completedWork;
    std::jthread workerThread;  ///< Replacing it stops and joins it.
};

}  // namespace quib::ThreadUtils
