/// Work on other threads. A job touches only its own data: never nodes, components or handles.
#pragma once

#include <functional>
#include <memory>

namespace quib {

/// One piece of work on the shared worker threads. Copies refer to the same work.
class Job {
public:
    Job() = default;
    explicit Job(std::function<void()> work);

    /// In lockstep a job is done the first time that anyone asks, however long that takes, so that
    /// a run does not depend on the speed of the machine.
    static void SetLockstep(bool isOn);

    bool IsDone() const;
    /// Blocks until the work is done, and throws what it threw.
    void Wait() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

/// Calls `work` for each index below `count`, on all cores, and returns when all calls have.
/// Jobs may call this too.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace quib
