/// The game's clocks, in seconds. They move once per frame, by the time that the application hands
/// in, so a run with a fixed frame time repeats exactly.
#pragma once

#include <cstdint>

namespace quib {

class Time {
public:
    static constexpr int kMaxStepsPerFrame = 5;

    static inline float scale = 1;          ///< Game seconds per real second; 0 pauses the game.
    static inline float fixedStep = 0.02f;  ///< Length of a physics step.

    /// Scaled length of this frame, or of the step while one runs.
    static float Delta() { return isInStep ? fixedStep : delta; }
    static float RealDelta() { return realDelta; }
    /// Scaled time since the start; while a step runs, the time of that step.
    static double Now() { return isInStep ? stepTime : now; }
    static double RealNow() { return realNow; }
    static int64_t FrameCount() { return frameCount; }
    static bool IsInStep() { return isInStep; }
    /// How far the frame lies between the last step and the next, 0..1.
    static float StepFraction();

private:
    friend class Application;

    static void Reset();
    static void BeginFrame(float elapsed);
    /// Enters the next step if one is due in this frame, and leaves the steps otherwise.
    static bool NextStep();

    static inline double now = 0;
    static inline double realNow = 0;
    static inline double stepTime = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline int64_t frameCount = 0;
    static inline bool isInStep = false;
};

}  // namespace quib
