/// Draws the world for a camera in the cab, where everything is within arm's reach.
#pragma once

#include <vector>

#include "platform/physics/joint.h"
#include "platform/scene/node.h"

namespace quib {

/// On a part that dangles in the cab from a joint.
class CameraBobbleElement final : public Component {
public:
    bool IsActive() const { return GetNode().IsActiveInHierarchy(); }
    /// Gives the joint back the limits with which it woke.
    void RestoreJointLimits();

    void Awake() override;

private:
    std::array<JointAxis, 3> angularLimits;
};

class CameraBobble final : public Component {
public:
    bool IsOn() const { return isOn; }
    void TurnOn();
    void TurnOff();

    /// The next truck starts with an outside camera.
    void OnDestroy() override;

private:
    bool isOn = false;
};

}  // namespace quib
