/// The physics as the application drives it.
#pragma once

#include <memory>

namespace quib {

class PhysicsWorld;

class Simulation {
public:
    Simulation();
    ~Simulation();

    /// Puts the nodes where their bodies really are, for the components' step.
    void BeginStep();
    /// Moves the bodies, then sends the trigger and collision callbacks.
    void Step(float seconds);
    /// Shows the bodies this far, 0..1, between the last two steps.
    void Interpolate(float fraction);

private:
    std::unique_ptr<PhysicsWorld> world;
};

}  // namespace quib
