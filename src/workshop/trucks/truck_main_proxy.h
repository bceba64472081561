/// A light stand-in for another player's truck: the model without its vehicle physics, rolling on
/// four spheres. It takes its parts, suspension and wheels from a truck description, but neither
/// the paint nor the tuning.
#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "truck/network/multiplayer_truck_attributes.h"

namespace quib {

class SuspensionModel;
class WheelModel;

class TruckMainProxy final : public Component {
public:
    Handle<Node> bodyParts;
    std::vector<Handle<Node>> alwaysOnParts;  ///< Shown whatever the description lists.
    Handle<Node> centerOfMass;                ///< A child; the body's centre of mass follows it.
    WheelOptions wheelOptions;
    std::vector<Handle<WheelModel>> wheelModels;
    std::vector<Handle<SuspensionModel>> frontSuspensions;
    std::vector<Handle<SuspensionModel>> rearSuspensions;
    float maxSteering = 33;  ///< Degrees.

    float steering = 0;              ///< -1..1.
    float wheelAngularVelocity = 0;  ///< Degrees per frame.

    /// Takes what drives it off a truck that is still asleep, and puts a proxy in its place.
    static void ReplaceVehicle(Node& truck);

    /// One that is too short is ignored, and an index outside its list counts as the first.
    void ApplyAttributes(const std::vector<uint8_t>& bytes, const std::vector<int16_t>& parts);
    const CurrentSuspensionOption& GetSuspensionOption() const { return attributes.suspension; }
    const CurrentWheelOption& GetWheelOption() const { return attributes.wheels; }

    void Update() override;

private:
    void SetParts() const;
    void SetWheels();
    void SetSuspension(FrontOrRear end);

    MultiplayerTruckAttributes attributes;
    float rotation = 0;  ///< Of the wheels about their axles, degrees.
};

}  // namespace quib
