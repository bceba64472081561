/// Keeps a suspension body between its droop stop, where it was set up, and a bump stop above that.
/// Heights are in the frame of the body's parent. Below the droop stop the body is put back; above
/// the bump stop it is pushed back.
#pragma once

#include "platform/physics.h"
#include "truck/truck_options.h"
#include "vehicle/step.h"

namespace quib {

class SuspensionStops : public Component {
public:
    FrontOrRear frontOrRear = FrontOrRear::Front;
    float yMaxCompression = 0.15f;  ///< From stop to stop, m.
    // Forces per metre beyond a stop: by the body's mass, and on the chassis by both masses.
    float multiplierStarting = -0.01f;    ///< On the chassis, at the droop stop.
    float multiplierBump = 10;            ///< On the body, at the bump stop.
    float multiplierBumpParent = -0.01f;  ///< On the chassis, at the bump stop.

    /// Takes the place where the body is, at rest, as the droop stop, and switches the stops on.
    /// The stops stay off until the suspension has been fitted, since before that the body rests
    /// nowhere in particular, and need this again whenever the suspension is moved.
    void SetStarting();
    void TurnOff() { isOn = false; }

    int UpdateOrder() const override { return VehicleOrder::Stops; }
    void FixedUpdate() override;

private:
    void HoldAtDroopStop(const Node& parent);
    void PushFromBumpStop(const Node& parent);

    Handle<Rigidbody> body;
    Handle<Rigidbody> chassis;
    Vector3 startingPosition;
    bool isOn = false;
};

}  // namespace quib
