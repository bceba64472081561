/*
 * Puts together a complete car: Build adds the chassis body first, because the axles' joints are
 * tied to it, then the components, the bodywork and the two axles. Each axle is a body of its own,
 * and its wheels and figures go into the car's Axles record, where SprungAxle reads them in each
 * step. The places of axles and wheels derive from kLowerSize, so a change to it moves them too.
 */
#include "workshop/demo/veltrac.h"

#include "content/modeling/primitives.h"
#include "content/trucks/rig_design.h"
#include "platform/realtime.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/demo/sprung_axle.h"

namespace quib {
namespace {

constexpr int kCarLayer = 1;
constexpr float kMass = 1000;
constexpr float kAxleMass = 150;
constexpr Vector3 kLowerSize{1.5f, 0.5f, 4};
constexpr Vector3 kUpperSize{kLowerSize.x, 0.666f * kLowerSize.y, 0.5f * kLowerSize.z};
// The upper box rests flush on the lower one: (0.5 + 0.333) / 2 puts its centre 0.4165 m above the
// other's.
constexpr Vector3 kUpperPlace{0, (kLowerSize.y + kUpperSize.y) / 2, 0};
// This is 1.5 m ahead of the middle; AddAxle mirrors it for the rear, which makes a wheelbase of 3
// m.
constexpr Vector3 kFrontAxlePlace{0, -0.1f, 0.375f * kLowerSize.z};
constexpr Color kGlass = Color::Hex(0x22303c);

void Show(Node& node, const Shape& shape, float gloss) {
    MeshRenderer::Add(node, shape.ToMesh(), Material::Make("lit", {{"_Gloss", gloss}}));
}

void AddBodywork(Node& car, Color paint) {
    const auto lamps = [](float end, Color color) {
        return Box({0.34f, 0.1f, 0.04f}, 0.015f)
            .Move({0.46f, 0.08f, end * kLowerSize.z / 2})
            .Mirror()
            .Paint(color);
    };
    Shape lower = Box(kLowerSize, 0.07f).Paint(paint);
    lower += lamps(1, Color::Hex(0xfff6d8));
    lower += lamps(-1, Color::Hex(0xb3140f));
    Shape upper = Box(kUpperSize, 0.07f).Paint(paint);
    // Each block of glass is 1% larger than the upper box in one direction and smaller in the
    // others, so it shows on two opposite sides only: this one left and right, the next front and
    // back.
    upper += Box(kUpperSize * Vector3(1.01f, 0.55f, 0.86f), 0.02f).Paint(kGlass);
    upper += Box(kUpperSize * Vector3(0.84f, 0.55f, 1.01f), 0.02f).Paint(kGlass);
    Show(car.AddChild("Body"), lower, 0.7f);
    Show(car.AddChild("Body", kUpperPlace), upper, 0.7f);

    car.AddChild("ColliderDown").AddComponent<BoxCollider>().SetSize(kLowerSize);
    car.AddChild("ColliderUp", kUpperPlace).AddComponent<BoxCollider>().SetSize(kUpperSize);
}

/// It stands a little proud of the bodywork, which has no arches.
Shape WheelShape(const Wheel& wheel, float side) {
    const Vector3 half = kRight * wheel.width / 2.0f;
    Shape shape = Cylinder(-half, half, wheel.radius, 20, 0.04f).Paint(Color::Hex(0x1d1e20));
    shape += Box({1.1f * wheel.width, 0.62f * wheel.radius, 0.07f}, 0.01f)
                 .Move(kUp * 0.31f * wheel.radius)
                 .RepeatAround(5, kRight)
                 .Paint(Color::Hex(0xc9ced4));
    // Drawn half a width further out than the hub. With a width of 0.2 m the hub is at 0.65 m and
    // the tyre spans 0.65 to 0.85 m, while the bodywork ends at 0.75 m.
    return shape.Move(side * half);
}

Wheel& AddWheel(Node& axle, const char* name, float side) {
    Node& hub = axle.AddChild(name);
    hub.SetLayer(Layer::Wheel);
    Wheel& wheel = hub.AddComponent<Wheel>();
    hub.SetLocalPosition(kRight * side * (kLowerSize.x - wheel.width) / 2.0f);
    // The car's own colliders are on the default layer, so that cars can hit one another.
    wheel.layerMask = MaskOf(Layer::Ground, Layer::Scenery, Layer::NoWinch, Layer::WheelOnly);
    wheel.verticalTireStiffness = 2000;
    wheel.model = hub.AddChild("Model");
    Show(*wheel.model, WheelShape(wheel, side), 0.2f);
    return wheel;
}

void AddAxle(Node& car, FrontOrRear end, Axle& axle) {
    const bool isFront = end == FrontOrRear::Front;
    Node& node = car.AddChild(isFront ? "axleF" : "axleR",
                              kFrontAxlePlace * Vector3(1, 1, isFront ? 1 : -1));
    axle.leftWheel = AddWheel(node, isFront ? "wheelFL" : "wheelRL", -1);
    axle.rightWheel = AddWheel(node, isFront ? "wheelFR" : "wheelRR", 1);
    axle.leftWheel->wheelType = axle.rightWheel->wheelType = end;
    axle.maxSteeringAngle = isFront ? 33 : 0;
    axle.handbrakeFrictionTorque = isFront ? 0 : 1000;
    axle.tires = isFront ? Tires::competition_front : Tires::competition_rear;

    Rigidbody& body = node.AddComponent<Rigidbody>();
    body.SetMass(kAxleMass);
    body.SetCenterOfMass(kZero);
    // As if the whole mass sat half a car's width from the centre: 150 * 0.75² = 84.4 kg m², the
    // same about each axis.
    body.SetInertia(Vector3(kAxleMass * Square(kLowerSize.x / 2)));
    ConfigurableJoint& joint = node.AddComponent<ConfigurableJoint>();
    joint.connectedBody = car.GetComponent<Rigidbody>();
    // This makes the joint's X the roll axis, which SprungAxle counts on when it limits
    // angular[0].
    joint.axis = kForward;
    node.AddComponent<SprungAxle>().end = end;
}

/// Keeps the body's inertia in step with its mass and the chassis' factor, both of which are tuned.
class BodyInertia : public Component {
public:
    void FixedUpdate() override {
        constexpr Vector3 kGyration{1.1f, 1.2f, 0.55f};
        const CarDynamics& chassis = *GetComponent<CarDynamics>();
        const float scale = chassis.body->Mass() * chassis.inertiaFactor;
        // `applied` starts at 0, so the first step sets the inertia, and later ones only after a
        // change. The radii are squared: 1000 kg and a factor of 1 give 1210, 1440 and 302.5 kg m²
        // about X, Y and Z.
        if (std::exchange(applied, scale) != scale)
            chassis.body->SetInertia(scale * kGyration * kGyration);
    }

private:
    float applied = 0;
};

}  // namespace

Node& Veltrac::CreateNewCar() {
    // Build runs while the node is being created, which meets its condition that the car is still
    // asleep.
    return Scenes::CreateNode("Veltrac", [](Node& car) { Build(car, Color::Hex(0xe9e6df)); });
}

void Veltrac::Build(Node& car, Color paint) {
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetMass(kMass);
    body.angularDrag = 0;
    car.AddComponent<NetworkView>();  // A controller listens to the player only with one.
    Axles& axles = car.AddComponent<Axles>();
    CarDynamics& chassis = car.AddComponent<CarDynamics>();
    // Added without an offset, so it lies at the car's origin, in the middle of the lower box.
    chassis.centerOfMass = car.AddChild("COG");
    chassis.physicMaterials = RigDesign::Standard().surfaces;
    car.AddComponent<BodyInertia>();

    Drivetrain& drivetrain = car.AddComponent<Drivetrain>();
    drivetrain.shifter = false;
    drivetrain.disengageRPM = 1200;  // The smoothed revs never quite come down to idle.
    drivetrain.lockingTorqueMax = 100;
    drivetrain.wheelBumpiness = 0;
    car.AddComponent<CarController>().isClutchHeldByGame = false;

    AddBodywork(car, paint);
    AddAxle(car, FrontOrRear::Front, axles.frontAxle);
    AddAxle(car, FrontOrRear::Rear, axles.rearAxle);
    car.SetLayer(kCarLayer);
}

}  // namespace quib
