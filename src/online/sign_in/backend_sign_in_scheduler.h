/// Keeps trying to sign in after a start that ended signed out, because the server could not be
/// reached or knew no account for this device: first after a minute, and then twice a minute,
/// until the player is signed in by this or by the account dialog.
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
