/// Keeps the started routines and resumes each when its wait is over, in the order of starting.
#pragma once

#include <cstdint>

#include "platform/scene/routine.h"

namespace quib {

class Component;

class RoutineRunner {
public:
    enum class Moment { AfterStep, Frame, EndOfFrame };

    static RoutineHandle Start(const Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Resume(Moment moment);
    /// Frees the routines that have ended. None may be running.
    static void Sweep();
};

}  // namespace quib
