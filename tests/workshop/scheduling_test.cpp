/*
 * Checks the two ways work is spread in the workshop: a proxy that passes frame and physics calls
 * on to its enabled listeners, and a JobScheduler that runs jobs on a worker thread and hands
 * their callbacks back to the main thread. Since those callbacks need frames to run, the tests
 * keep frames going while they wait for a job.
 */
#include "support/runtime_test.h"
#include "workshop/scheduling/job_scheduler.h"
#include "workshop/scheduling/proxy_update.h"

namespace quib {
namespace {

using ThreadUtils::JobScheduler;

struct Scheduling : RuntimeTest {
    /// The worker keeps to no simulated clock.
    void RunUntilCompleted(const ThreadUtils::Job& job) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Each check gives the worker up to 5 ms of real time, and frames run between the
                // checks.
                return job.AsyncWaitHandle().wait_for(std::chrono::milliseconds(5)) ==
                       std::future_status::ready;
            },
            60));
    }
};

struct Listener : BehaviourProxyUpdate {
    std::string calls;

    void _Frame() override { calls += "F"; }
    void _PhysicsStep() override { calls += "S"; }
    void _AfterFrame() override { calls += "A"; }
};

TEST_F(Scheduling, OneProxyCallsThoseWhoAreEnabled) {
    Listener& on = Scenes::CreateNode("On").AddComponent<Listener>();
    Listener& off = Scenes::CreateNode("Off").AddComponent<Listener>();
    RunFrames();
    off.SetEnabled(false);
    RunFrames();
    // One frame calls physics step, frame and after-frame in that order. The disabled listener
    // keeps just its first round.
    EXPECT_EQ(on.calls, "SFASFA");
    EXPECT_EQ(off.calls, "SFA");
}

TEST_F(Scheduling, JobsComeBackInOrderOnTheMainThreadAlsoAfterAnError) {
    constexpr int kJobs = 300;
    constexpr int kFailing = 7;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Slots start with the main thread's id, so a callback that came before its work, or work done
    // on the main thread, fails the check below. Each job writes its own slot.
    std::vector<std::thread::id> ranOn(kJobs, mainThread);
    std::vector<int> completed;
    std::vector<int> expected;
    std::vector<std::shared_ptr<ThreadUtils::Job>> jobs;
    for (int i = 0; i < kJobs; ++i) {
        const auto work = [&ranOn, i] {
            if (i == kFailing) throw std::runtime_error("out of paint");
            ranOn[i] = std::this_thread::get_id();
        };
        const auto callback = [&](ThreadUtils::Job& job) {
            completed.push_back(std::any_cast<int>(job.AsyncState()));
            EXPECT_NE(ranOn[completed.back()], mainThread);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
        };
        jobs.push_back(JobScheduler::Instance().AddJob(work, callback, i));
        // The failing job throws before its callback is due, so its number must be absent while
        // those after it still arrive.
        if (i != kFailing) expected.push_back(i);
        // Frames run while jobs are still being added, which mixes finished callbacks with new
        // work.
        if (i % 10 == 0) RunFrames();
    }
    // Jobs finish in order, so waiting for the last one covers the rest. The callbacks hold
    // references to locals here, which must outlive them.
    RunUntilCompleted(*jobs.back());
    EXPECT_EQ(completed, expected);
    EXPECT_TRUE(jobs.back()->IsCompleted());
    EXPECT_FALSE(jobs[kFailing]->IsCompleted());
    EXPECT_THAT(TakeLog(LogLevel::Failure),
                testing::ElementsAre(testing::HasSubstr("out of paint")));
}

TEST_F(Scheduling, DestroyingTheSchedulerJoinsItsWorker) {
    std::promise<void> hasBegun;
    bool hasEnded = false;
    const auto job = JobScheduler::Instance().AddJob([&] {
        hasBegun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        hasEnded = true;
    });
    // Waiting for the start makes sure that the scheduler is destroyed in the middle of a job.
    hasBegun.get_future().wait();
    JobScheduler::Instance().GetNode().DestroyNow();
    // The plain bool can be read because joining the thread comes after its write. Without the
    // join, the 50 ms sleep would still be running.
    EXPECT_TRUE(hasEnded);
    // The work has ended, but the job isn't marked completed, as its scheduler is gone.
    EXPECT_FALSE(job->IsCompleted());
    // Instance must yield a working scheduler again after the old one was destroyed.
    RunUntilCompleted(*JobScheduler::Instance().AddJob([] {}));
}

}  // namespace
}  // namespace quib
