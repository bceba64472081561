#include "platform/clock.h"

#include "platform/maths.h"

namespace quib {

float Time::StepFraction() {
    return Clamp01(static_cast<float>(now - stepTime) / fixedStep);
}

void Time::Reset() {
    scale = 1;
    fixedStep = 0.02f;
    now = realNow = stepTime = 0;
    delta = realDelta = 0;
    frameCount = 0;
}

void Time::BeginFrame(float elapsed) {
    realDelta = elapsed;
    realNow += elapsed;
    // After a stall the game falls behind the wall clock instead of catching up in ever more steps.
    delta = std::min(elapsed * scale, kMaxStepsPerFrame * fixedStep);
    now += delta;
    ++frameCount;
}

bool Time::NextStep() {
    constexpr double kRoundingSlack = 1e-6;
    isInStep = stepTime + fixedStep <= now + kRoundingSlack;
    if (isInStep) stepTime += fixedStep;
    return isInStep;
}

}  // namespace quib
