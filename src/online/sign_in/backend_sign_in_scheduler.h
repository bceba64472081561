/// Keeps trying to sign in after a start at which the server could not be reached: first after a
/// minute, and then twice a minute.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class BackendSignInScheduler : public Component {
public:
    void StartScheduler();
    void StopScheduler() { routine.Stop(); }
    bool IsRunning() const { return routine.IsRunning(); }

private:
    Routine StartSchedulerIE();

    RoutineHandle routine;
};

}  // namespace quib
