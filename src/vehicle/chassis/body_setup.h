/// Small components that prepare or rescue a rigid body.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

/// Sets the mass scale of every joint on and under its node to the ratio of the two bodies' masses.
class NormalizeMass : public Component {
public:
    static void Apply(Node& root);

    void Start() override { Apply(GetNode()); }
};

/// Lifts the limit on how fast its body may spin.
class TurnOffMaxAngularVelocity : public Component {
public:
    void Start() override;
};

/// On the developer tools' "Reset" button, lifts its node and turns it as it was at the start.
class Reset : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Quaternion rotation = kIdentity;
};

}  // namespace quib
