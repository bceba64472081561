/// Routines: sequences that span frames, written top to bottom as coroutines.
///
///     Routine Door::OpenIE() {
///         co_await Until([this] { return isUnlocked; });
///         co_await Seconds(0.5f);
///         co_await SwingIE();  // runs another routine to its end
///     }
///     StartRoutine(OpenIE());
///
/// A routine keeps its parameters, so take them by value. A lambda's captures die with the lambda,
/// so a routine is a function or a method and never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quib {

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;  ///< The time at which a wait for seconds ends.
    std::function<bool()> condition;
};

Wait NextFrame();
/// Ends after the next physics step.
Wait NextFixedStep();
/// Ends after this frame has been drawn.
Wait EndOfFrame();
/// Scaled time. Like every wait for seconds it lasts at least a frame.
Wait Seconds(float seconds);
/// Time that runs on while the game is paused.
Wait RealSeconds(float seconds);
/// Asks once per frame, and does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

struct RoutineRun;

/// The body of a routine. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                return frame.promise().caller;
            }
        };
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct WaitAwaiter {
    Wait wait;

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

inline WaitAwaiter operator co_await(Wait wait) {
    return {std::move(wait)};
}

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace quib
