#include "platform/jobs.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>

namespace quib {
namespace {

/// From this size up, an allocation is mapped from the system on its own and given back when freed.
constexpr int kLargeBufferBytes = 1 << 20;
constexpr int kHeapCount = 4;  ///< That the C library keeps for all threads together.

std::atomic<bool> isLockstep = false;

int CoreCount() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

class WorkerPool {
public:
    static WorkerPool& Shared() {
        static WorkerPool pool;
        return pool;
    }

    void Add(std::function<void()> work) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        hasWork.notify_one();
    }

private:
    WorkerPool() {
        // Worlds are generated in buffers of a few MiB that live for one job, while small results
        // made meanwhile stay. The C library's threshold would soon rise to take such sizes from
        // the heaps of the threads, where those results pin them, and every world generated left
        // the heaps bigger. A fixed threshold keeps them out.
        mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
        // A heap per worker would keep every worker's leftovers resident; a few serve as well.
        mallopt(M_ARENA_MAX, kHeapCount);
        for (int i = 0; i < CoreCount(); ++i) {
            workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    void Serve(const std::stop_token& stop) {
        while (const std::function<void()> work = Take(stop)) work();
    }

    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, stop, [this] { return !queue.empty(); });
        if (stop.stop_requested()) return nullptr;
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        return work;
    }

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> workers;
};

}  // namespace

struct Job::State {
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> isTaken = false;
    std::atomic<bool> isDone = false;

    /// Whoever comes first does the work, so waiting for a queued job cannot starve the pool.
    void RunUnlessTaken() {
        if (isTaken.exchange(true)) return;
        try {
            std::exchange(work, nullptr)();
        } catch (...) {
            error = std::current_exception();
        }
        isDone = true;
        isDone.notify_all();
    }

    void Finish() {
        RunUnlessTaken();
        isDone.wait(false);
    }
};

Job::Job(std::function<void()> work) : state(std::make_shared<State>(std::move(work))) {
    WorkerPool::Shared().Add([state = state] { state->RunUnlessTaken(); });
}

void Job::SetLockstep(bool isOn) {
    isLockstep = isOn;
}

bool Job::IsDone() const {
    if (state && isLockstep) state->Finish();
    return !state || state->isDone;
}

void Job::Wait() const {
    if (!state) return;
    state->Finish();
    if (state->error) std::rethrow_exception(state->error);
}

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    std::vector<Job> jobs;
    for (int i = 0; i < std::min(count, CoreCount()); ++i) {
        jobs.emplace_back([&] {
            for (int index; (index = next++) < count;) work(index);
        });
    }
    // Every job must end before an error may unwind the variables that they share.
    std::exception_ptr error;
    for (const Job& job : jobs) {
        try {
            job.Wait();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace quib
