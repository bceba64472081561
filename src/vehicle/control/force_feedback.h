/// Lets the player feel the steered wheels' aligning moment in a steering wheel or stick. The
/// device is taken when the truck starts, with its own centring spring off so that only the tyres
/// are felt, and let go when the game quits. Without such a device it does nothing.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class ForceFeedback : public Component {
public:
    static constexpr int kFullForce = 10000;

    int clampValue = 20;      ///< The largest moment that counts, N·m.
    float multiplier = 0.5f;  ///< Whole steps of force per N·m.
    int factor = 1000;        ///< The size of a step, out of kFullForce.
    bool invertForceFeedback = false;

    int force = 0;                      ///< The last that was sent.
    bool forceFeedbackEnabled = false;  ///< The device was taken; it stays set after it is let go.

    /// A second call only warns.
    void InitialiseForceFeedback();
    /// Warns when the device was never taken.
    void ShutDownForceFeedback();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override { ShutDownForceFeedback(); }
};

}  // namespace quib
