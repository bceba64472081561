/*
 * Steps coroutines through the frame. Start wraps a routine in a run, lists it and takes its first
 * step at once; awaiting a Wait notes in the run which coroutine waits and for what, and Resume
 * steps the runs that are due at the given moment. A run that ends, fails or is stopped is only
 * marked, and stays listed until Sweep.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_runner.h"

namespace quib {

/// A started routine. Stopping only marks it, because a routine may stop itself in mid-step.
struct RoutineRun {
    const Component* owner;
    // Owns the outermost coroutine; destroying the run destroys its frame.
    Routine body;
    std::coroutine_handle<> innermost;  ///< The routine that waits, of those that await each other.
    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool isOver = false;

    RoutineRun(const Component& owner, Routine routine)
        : owner(&owner), body(std::move(routine)), innermost(body.frame) {
        // The promise points back at this run, so a run must stay at its address; the list
        // therefore holds pointers to runs.
        body.frame.promise().run = this;
    }

    bool IsDue(RoutineRunner::Moment moment) const {
        using enum RoutineRunner::Moment;
        if (wait.kind == Wait::Kind::FixedStep) return moment == AfterStep;
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == EndOfFrame;
        // A wait begun in frame 7 is not looked at before frame 8, even if its time is already up.
        if (moment != Frame || waitingSinceFrame == Time::FrameCount()) return false;

        // With a wait until 0.5, a clock at 0.499995 counts as there, so rounding does not cost
        // another frame.
        constexpr double kRoundingSlack = 1e-5;
        switch (wait.kind) {
            case Wait::Kind::Seconds: return Time::Now() + kRoundingSlack >= wait.until;
            case Wait::Kind::RealSeconds: return Time::RealNow() + kRoundingSlack >= wait.until;
            case Wait::Kind::Condition: return wait.condition();
            default: return true;
        }
    }

    void Step() {
        // When an awaited routine ends, control passes straight to its caller, so one step may run
        // through several routines before the next wait.
        innermost.resume();
        if (!body.frame.done()) return;
        isOver = true;
        // Throws the error that the body ended with, if any, for EndOnError to report.
        body.await_resume();
    }

    template <class Action>
    void EndOnError(Action action) {
        try {
            action();
        } catch (const std::exception& error) {
            isOver = true;
            ReportError(owner, error);
        }
    }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

}  // namespace

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    // The end is fixed when this is called, not when it is awaited: called at 10, Seconds(0.5f)
    // ends at 10.5.
    return {Wait::Kind::Seconds, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, Time::RealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    // Returning the frame starts the awaited routine at once, within the same step.
    return frame;
}

void Routine::await_resume() const {
    // Brings the error of an awaited routine into the one that awaits it, which may catch it.
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    // The next step resumes this coroutine directly and not the outer ones that await it.
    run.innermost = frame;
    run.wait = std::move(wait);
    run.waitingSinceFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto locked = run.lock()) locked->isOver = true;
}

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    // A copy of the pointer and not a reference, since the first step may start routines and so
    // move the list's elements.
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(owner, std::move(routine)));
    run->EndOnError([&] { run->Step(); });
    return RoutineHandle(run);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& run : runs) run->isOver |= run->owner == &owner;
}

void RoutineRunner::Resume(Moment moment) {
    // By index, because routines start routines; those have had their first step already.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        run.EndOnError([&] {
            // Checked for each run in turn, because one resumed earlier in this pass may have
            // stopped it. The wait's condition is also asked in here, so an error it throws ends
            // only this routine.
            if (!run.isOver && run.IsDue(moment)) run.Step();
        });
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

}  // namespace quib
