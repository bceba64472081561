#include "content/trucks/rig.h"

#include "content/trucks/rig_suspension.h"
#include "multiplayer/sync/net_rigidbody_sync.h"
#include "persistence/save_truck_location.h"
#include "platform/audio.h"
#include "platform/realtime.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/control/force_feedback.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/effects/sound_controller.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kParkedSpeed = 0.15f;  ///< A little more than the wheels' holds let a truck creep.
constexpr LayerMask kTerrain = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch);
/// The truck's sounds are heard as their volumes say out to about where the chase camera rides,
/// m: the sounds fade from 1 m, so their volumes are that many times full.
constexpr float kHeardInFull = 9;

void AddChassis(Node& root, const RigDesign& design) {
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(design.mass);
    // The radii of gyration of a pickup, as shares of its wheelbase and its track.
    const Vector3 radii(0.463f * design.wheelbase, 0.488f * design.wheelbase,
                        0.412f * design.track);
    body.SetInertia(design.mass * radii * radii);
    body.SetCenterOfMass(design.centerOfMass);
    body.forcesWake = false;
    body.sleepSpeed = kParkedSpeed;

    root.AddComponent<Axles>();
    CarDynamics& chassis = root.AddComponent<CarDynamics>();
    chassis.centerOfMass = root.AddChild("COG", design.centerOfMass);
    chassis.frontRearHandBrakeBalance = 0.5f;
    // Most of a hard stop's weight is on the front tyres.
    chassis.frontRearBrakeBalance = 0.68f;
    chassis.physicMaterials = design.surfaces;
    chassis.enableForceFeedback = true;
    // A tyre that stands still grips as it would at walking pace, so a parked truck holds on a
    // steep slope with its wheels locked, rather than creeping while its slip builds up.
    chassis.dampAbsRoadVelo = 5;
    chassis.brakeReferenceRadius = design.StockTireRadius();

    auto& air = root.AddComponent<AerodynamicResistance>();
    air.Cx = 1;
    air.Area = design.dragArea;
}

void AddHulls(Node& body, const RigDesign& design) {
    // Slippery, so that a truck slides off the rock that it lands on.
    const auto skidPlate = std::make_shared<PhysicMaterial>(0.1f);
    for (const RigDesign::Hull& hull : design.hulls) {
        std::vector<Vector3> corners;
        for (const Vector2 point : hull.profile) {
            for (const float side : {-0.5f, 0.5f})
                corners.emplace_back(side * hull.width, point.y, point.x);
        }
        Node& node = body.AddChild("Hull");
        node.SetLayer(Layer::TruckBody);
        node.AddComponent<MeshCollider>()
            .SetMesh(std::make_shared<CollisionMesh>(corners, std::span<const uint32_t>(),
                                                     CollisionMesh::Form::Hull))
            .material = skidPlate;
    }
}

Drivetrain& AddDrivetrain(Node& root, const RigDesign& design) {
    const PowertrainOptions& ladders = design.powertrain;
    Drivetrain& drivetrain = root.AddComponent<Drivetrain>();
    drivetrain.maxPower = ladders.powerStart * ladders.powerToTorqueRatio;
    drivetrain.maxTorque = ladders.powerStart / ladders.powerToTorqueRatio;
    drivetrain.gearRatios = design.gearRatios;
    drivetrain.shifter = false;
    drivetrain.disengageRPM = 1200;  // The smoothed revs never quite come down to idle.
    drivetrain.lockingTorqueMax = 100;
    drivetrain.wheelBumpiness = 0.03f;
    return drivetrain;
}

void AddDriver(Node& root) {
    CarController& driver = root.AddComponent<CarController>();
    // Traction control holds a spinning wheel at its peak from a walking pace up, so that an open
    // differential does not waste a start on one wheel; below that, a crawl and a winch are left
    // the throttle that the driver asks for.
    driver.TCSAllowedSlip = 0;
    driver.TCSMinVelocity = 5;
    driver.ESPStrength = 1.5f;
    // Past the peak a tyre loses little at first, so the brakes need not let go at once.
    driver.ABSAllowedSlip = 0.3f;
    // The driver finds the tyres' limit himself: past it the front washes wide, or the tail steps
    // out under power.
    driver.steerAssistance = false;
    root.AddComponent<ForceFeedback>();
}

void AddSounds(Node& root, const RigDesign& design) {
    const auto sound = [](const char* name, float volume, float pitch = 1) {
        return SoundController::Sound{Resources::Load<AudioClip>(std::string("Sounds/") + name),
                                      volume, pitch};
    };
    // The two engine loops agree in pitch on the stock engine, which upgrades then outgrow. Under
    // load the engine is louder than when it coasts at the same revs.
    const PowertrainOptions& ladders = design.powertrain;
    const float stockShare = ladders.powerStart * ladders.powerToTorqueRatio / ladders.powerEnd;
    SoundController& sounds = root.AddComponent<SoundController>();
    sounds.engineThrottle = sound("EngineThrottle", 1.6f / stockShare, 0.9f / stockShare);
    sounds.engineNoThrottle = sound("EngineIdle", 1.5f, 0.9f);
    sounds.startEngine = sound("EngineStart", 0.8f);
    sounds.transmission = sound("Transmission", 0.12f);
    sounds.brakeNoise = sound("Brake", 0.12f);
    sounds.skid = sound("Skid", 0.3f);
    sounds.rollingNoise = sound("Gravel", 0.35f);
    sounds.wading = sound("Slosh", 0.9f);
    sounds.crashHiSpeed = sound("CrashHigh", 0.65f);
    sounds.crashLowSpeed = sound("CrashLow", 0.7f);
    sounds.scrapeNoise = sound("Scrape", 0.5f);
    sounds.ABSTrigger = sound("Abs", 0.12f);
    sounds.shiftTrigger = sound("Shift", 0.2f);
    sounds.enginePosition = {0, 0.6f, design.wheelbase / 2};
    sounds.loudness = kHeardInFull;
}

Winch& AddWinch(Node& root, Vector3 position) {
    Node& node = root.AddChild("Winch", position);
    Winch& winch = node.AddComponent<Winch>();
    winch.winchSpeed = 2;
    winch.objectMask = kTerrain;
    winch.winchPointMask = kTerrain | MaskOf(Layer::Scenery, Layer::Treetop, Layer::RemoteBody);
    winch.winchFlag = node.AddChild("Flag");
    winch.winchFlag->SetLocalScale(Vector3(2));
    winch.proLinkModel = winch.winchFlag->AddChild("Hook");
    winch.winchModelNoProlink = node.AddChild("Paid out");
    winch.winchModelWithProlink = node.AddChild("Stowed");
    winch.line = node.AddComponent<LineRenderer>();
    winch.line->materials = {Material::Make("lit")};
    winch.line->color = Color::Hex(0xf2a01e);
    winch.line->width = 0.07f;  // Twice a real rope, to be seen from the chase camera.
    winch.motor = node.AddComponent<AudioSource>([](AudioSource& motor) {
        motor.clip = Resources::Load<AudioClip>("Sounds/Winch");
        motor.loop = motor.isSpatial = true;
        motor.minDistance = kHeardInFull;
        motor.maxDistance = 100 * kHeardInFull;
    });
    winch.motorVolume = 0.45f;
    return winch;
}

}  // namespace

TruckRig BuildRig(Node& root, const RigDesign& design) {
    root.SetLayer(Layer::TruckBody);
    root.AddComponent<NetworkView>();
    root.AddComponent<NetRigidbodyViewSync>();
    AddChassis(root, design);
    Drivetrain& drivetrain = AddDrivetrain(root, design);
    AddDriver(root);
    AddSounds(root, design);
    root.AddComponent<SaveTruckLocation>();

    TruckRig rig{.truck = root.AddComponent<TruckMainSlave>(),
                 .body = root.AddChild("Body", kUp * design.Sag())};
    const WheelOptions& sizes = design.wheels;
    // No extra side hold at a crawl: the tyres' own slip builds up soon enough at walking pace, and
    // the extra hold shook a light truck at rest and pinned trucks to side slopes.
    rig.truck->sidewaysSlowSpeedSlipFactor = 0;
    rig.truck->wheelOptions = sizes;
    rig.truck->wheelOption = {sizes.widthDefault, sizes.heightsDefault, sizes.rimsDefault,
                              sizes.wheelTypesDefault, sizes.tireTypesDefault};
    rig.truck->powertrainOptions = design.powertrain;
    // The trucks are geared again for every tyre the garage fits, as an owner would have the axles
    // done: a taller tyre neither lengthens the gearing nor weakens the pull at the ground. The
    // design's final drive is the one on the stock tyres.
    drivetrain.tireSizeFactorAdjustment = 0;
    drivetrain.finalDriveRatio = design.finalDrive / TruckMainMaster::GetTireSize(*rig.truck);
    rig.truck->bodyParts = rig.body->AddChild("Parts");
    rig.truck->gateCollider = root.AddChild("GateCollider");
    AddHulls(*rig.body, design);
    AddRunningGear(rig, design, FrontOrRear::Front);
    AddRunningGear(rig, design, FrontOrRear::Rear);
    rig.winch = AddWinch(root, rig.body->LocalPosition() + design.winch);
    return rig;
}

}  // namespace quib
