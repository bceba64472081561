/*
 * Builds one end's running gear: a node for every suspension type in the design, with sprung
 * bodies jointed to the chassis, and one pair of wheels. BuildRig calls AddRunningGear for the
 * front and then the rear, once the chassis, its Axles and the hulls exist, because the code here
 * looks them up in the tree. The wheels hang from the first type, the one left switched on.
 * Suspension nodes are yawed so that their local Z points to the truck's right, which is why
 * sideways offsets are written with kForward.
 */
#include "content/trucks/rig_suspension.h"

#include "truck/suspension_model.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/suspension_stops.h"
#include "vehicle/wheel/wheel.h"
#include "world/levels/detect_terrain_texture.h"

namespace quib {
namespace {

// The joint's hard limits lie just beyond the stops, which alone would let a landing through.
constexpr float kDroopSlack = 0.02f;
constexpr float kBumpSlack = 0.03f;
constexpr float kAxleThickness = 0.18f;
// The layers of the rig's own hulls, axles and wheels are left out.
constexpr LayerMask kFeltByTires =
    MaskOf(Layer::Default, Layer::Ground, Layer::Scenery, Layer::NoWinch, Layer::WheelOnly);

/// From the truck's middle to the inner face of a tyre.
float HubOffset(const RigDesign& design) {
    // The track runs between the tyres' middles, so half a tyre comes off each side: a track of
    // 1.6 and a width of 0.3 give 0.65.
    return (design.track - design.StockTireWidth()) / 2;
}

/// A body that slides up and down under the chassis. Its X runs along the truck.
ConfigurableJoint& AddSprungBody(Node& node, const SuspensionModel& model, float mass,
                                 float travel) {
    Rigidbody& body = node.AddComponent<Rigidbody>();
    // The chassis is found as the parent of the suspension's node, so that node must be a direct
    // child of the truck's root. An arm sits one level deeper but goes through the same model.
    Rigidbody& chassis = *model.GetNode().Parent()->GetComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetCenterOfMass(kZero);
    // Copied so that the sprung bodies come to rest and wake on the same terms as the chassis that
    // they carry.
    body.forcesWake = chassis.forcesWake;
    body.sleepSpeed = chassis.sleepSpeed;

    const SuspensionOptions& range = model.suspensionOptions;
    const float damper =
        SuspensionModel::kDampeningMultiplier * (range.DampMin() + range.DampMax()) / 2;
    ConfigurableJoint& joint = node.AddComponent<ConfigurableJoint>();
    joint.connectedBody = chassis;
    // Zero is full droop and compression counts upward. A travel of 0.25 gives the joint -0.02 to
    // 0.28, while the stops below work with the bare 0.25.
    joint.linear[1] = JointAxis::Limited(-kDroopSlack, travel + kBumpSlack);
    joint.linearLimitSpring = {(range.SpringMin() + range.SpringMax()) / 2, damper};
    joint.angularXLimitSpring = {
        (SuspensionModel::kSpringMultiplier * range.SpringMin() + range.SpringMax()) / 2, damper};

    SuspensionStops& stops = node.AddComponent<SuspensionStops>();
    stops.frontOrRear = model.frontOrRear;
    stops.yMaxCompression = travel;
    return joint;
}

void AddSolidAxle(SuspensionModel& model, const RigDesign& design,
                  const RigDesign::Suspension& type) {
    Node& node = model.GetNode();
    // Local X runs along the truck, so a turn about it is the axle's roll: an articulation of 10
    // lets it tip from -10 to 10 degrees. The independent arms set no such range.
    AddSprungBody(node, model, design.axleMass, type.travel).angular[0] =
        JointAxis::Limited(-type.articulation, type.articulation);
    // Most of its mass is in the wheels at its ends.
    const float across = design.axleMass * Square(design.track / 2);
    // Both axes square to the axle get the full figure and Z, along the axle, a quarter of it. An
    // axle of 200 kg on a track of 1.6 gets 128, 128 and 32.
    node.GetComponent<Rigidbody>()->SetInertia({across, across, across / 4});
    // The box fills the space between the tyres' inner faces. It borrows the skid plate's material
    // from the first hull, so AddHulls has to run before this.
    node.AddComponent<BoxCollider>()
        .SetSize({kAxleThickness, kAxleThickness, 2 * HubOffset(design)})
        .material = node.Parent()->GetComponentInChildren<MeshCollider>()->material;
}

void AddIndependentArms(SuspensionModel& model, const RigDesign& design,
                        const RigDesign::Suspension& type) {
    for (const auto& [name, side] : {std::pair{"Left", -1.0f}, {"Right", 1.0f}}) {
        // The arm's body sits at the tyre's inner face; AddHub adds the other half of the tyre's
        // width. Each arm takes half of the end's mass.
        Node& arm = model.GetNode().AddChild(name, kForward * side * HubOffset(design));
        AddSprungBody(arm, model, design.axleMass / 2, type.travel);
        arm.GetComponent<Rigidbody>()->SetInertia(Vector3(design.axleMass / 4));
        // The bone undoes the suspension's yaw and rolls by -90 degrees, so its Y axis points to
        // the truck's right. AddHub relies on that when it offsets the wheel along kUp.
        auto& bone = arm.AddChild("Camber", kZero, Euler(0, -SuspensionModel::kYaw, -90))
                         .AddComponent<IfsAdjustment>();
        bone.position = kZero;
        bone.camberAdjustment = 0;
    }
}

SuspensionModel& AddSuspension(const TruckRig& rig, const RigDesign& design, FrontOrRear end,
                               int index) {
    const RigDesign::Suspension& type = design.suspensions[index];
    const bool isFront = end == FrontOrRear::Front;
    const std::string name = fmt::format("{}Suspension{}", isFront ? "Front" : "Rear", index);
    Node& node =
        rig.truck->GetNode().AddChild(name, kForward * design.wheelbase * (isFront ? 0.5f : -0.5f),
                                      Euler(0, SuspensionModel::kYaw, 0));
    node.SetLayer(Layer::TruckAxle);

    SuspensionModel& model = node.AddComponent<SuspensionModel>();
    model.frontOrRear = end;
    model.isIFS = type.isIndependent;
    model.tireStiffness = design.tireStiffness * (type.isIndependent ? 2 : 1);
    model.model = rig.body->AddChild(name);
    // The design gives rates for the whole end, and two arms share them: a range of 40000 to 60000
    // leaves 20000 to 30000 per arm, before kRateScale. A solid axle has one joint and takes it
    // all.
    const float perJoint = (type.isIndependent ? 0.5f : 1) / SuspensionOptions::kRateScale;
    const Vector2 spring = type.spring * perJoint;
    // Divided here because AddSprungBody multiplies by the same constant when it sets the joint's
    // damper.
    const Vector2 damper = type.damper * perJoint / SuspensionModel::kDampeningMultiplier;
    model.suspensionOptions = {type.lifts, type.widths, spring.x, spring.y, damper.x, damper.y};

    // The options, `frontOrRear` and the node's place under the root must be set by now, since
    // AddSprungBody reads them.
    type.isIndependent ? AddIndependentArms(model, design, type)
                       : AddSolidAxle(model, design, type);
    model.RecordStockState();
    node.SetActive(index == 0);
    model.model->SetActive(index == 0);
    return model;
}

// Both branches put the hub half a track from the middle. For an arm, the 0.65 to the tyre's inner
// face plus half a width of 0.3 makes 0.8, half of a 1.6 track.
Node& AddHub(const SuspensionModel& model, const RigDesign& design, bool isRight) {
    const char* name = isRight ? "RightWheel" : "LeftWheel";
    const float side = isRight ? 1 : -1;
    if (!model.isIFS) {
        return model.GetNode().AddChild(name, kForward * side * design.track / 2.0f,
                                        Euler(0, -SuspensionModel::kYaw, 0));
    }
    // The joints are indexed by side, left 0 and right 1.
    IfsAdjustment& bone = *model.suspensionJoints[isRight].ifs;
    bone.wheel = bone.GetNode().AddChild(name, kUp * side * design.StockTireWidth() / 2.0f,
                                         Euler(0, 0, bone.rotationAdjustment));
    return *bone.wheel;
}

Wheel& AddWheel(Node& hub, const RigDesign& design, FrontOrRear end) {
    hub.SetLayer(Layer::Wheel);
    const WheelOptions& sizes = design.wheels;
    Wheel& wheel = hub.AddComponent<Wheel>();
    wheel.wheelType = end;
    wheel.layerMask = kFeltByTires;
    wheel.radius = design.StockTireRadius();
    wheel.width = design.StockTireWidth();
    wheel.rimRadius =
        sizes.rims[sizes.rimsDefault] * kInchesToUnits / WheelModel::kRimVisualMultiplier;
    // The pair of wheels counts for a third of the end's mass: 240 kg gives 40 each.
    wheel.mass = design.axleMass / 6;
    // Found by walking up the tree, so the hub must already hang under its suspension, with the
    // stiffness set by AddSuspension.
    wheel.verticalTireStiffness = hub.GetComponentInParent<SuspensionModel>()->tireStiffness;
    const float traction = design.powertrain.tractionStart;
    wheel.forwardGripFactor = traction * (end == FrontOrRear::Front ? 1.2f : 1.1166f);
    wheel.sidewaysGripFactor = traction * (end == FrontOrRear::Front ? 1.2f : 1.075f);
    hub.AddComponent<SphereCollider>().SetRadius(WheelModel::kSphereColliderMultiplier *
                                                 wheel.rimRadius);
    hub.AddComponent<DetectTerrainTexture>();
    return wheel;
}

WheelModel& AddWheelModel(Wheel& wheel, const RigDesign& design, Corner corner, bool isRight) {
    wheel.model = wheel.GetNode().AddChild("Model");
    WheelModel& model = wheel.model->AddComponent<WheelModel>();
    model.corner = corner;
    model.wheel = wheel;
    model.originalPos = kForward * (isRight ? 1.0f : -1.0f) * HubOffset(design);

    const WheelOptions& sizes = design.wheels;
    // Width scales the bone's X and height its Y and Z, as ratios of the stock size to the size
    // the mesh was modelled at. The rim takes the tyre's width ratio but its own height ratio.
    const auto addBone = [&](const char* name, float height) -> Node& {
        Node& bone = wheel.model->AddChild(name);
        bone.SetLocalScale(
            {sizes.widths[sizes.widthDefault] / WheelModel::kModelTireWidth, height, height});
        return bone;
    };
    model.tireBone =
        addBone("Tire", sizes.heights[sizes.heightsDefault] / WheelModel::kModelTireHeight);
    model.wheelBone = addBone("Rim", sizes.rims[sizes.rimsDefault] / WheelModel::kModelRimHeight);
    return model;
}

}  // namespace

void AddRunningGear(TruckRig& rig, const RigDesign& design, FrontOrRear end) {
    const bool isFront = end == FrontOrRear::Front;
    auto& types = rig.suspensions[isFront ? 0 : 1];
    // Every type is built, since a later one may be switched on, but the hubs below go under
    // types.front() alone; the list must therefore hold at least one.
    for (int index = 0; index < std::ssize(design.suspensions); ++index) {
        types.emplace_back(AddSuspension(rig, design, end, index));
    }
    (isFront ? rig.truck->frontSuspensions : rig.truck->rearSuspensions) = types;

    Axles& axles = *rig.truck->GetComponent<Axles>();
    Axle& axle = isFront ? axles.frontAxle : axles.rearAxle;
    // With the same tyres all round, the stronger front grip spins the truck in a fast bend.
    axle.tires = isFront ? Tires::competition_front : Tires::truck_rear;
    axle.maxSteeringAngle = isFront ? design.steeringLock : 0;
    axle.brakeFrictionTorque = static_cast<float>(design.powertrain.brakesStart);
    axle.handbrakeFrictionTorque = design.handbrake;
    for (const bool isRight : {false, true}) {
        // Right comes before left: front right is 0, front left 1, rear right 2 and rear left 3.
        // The Corner values and the order of TruckRig::wheels depend on this, though the loop
        // itself visits the left side first.
        const int corner = (isFront ? 0 : 2) + (isRight ? 0 : 1);
        // The hub must exist before the wheel is added to it, and the wheel before its model,
        // which becomes a child of the same node.
        Wheel& wheel = AddWheel(AddHub(*types.front(), design, isRight), design, end);
        rig.wheels[corner] = AddWheelModel(wheel, design, static_cast<Corner>(corner), isRight);
        (isRight ? axle.rightWheel : axle.leftWheel) = wheel;
    }
}

}  // namespace quib
