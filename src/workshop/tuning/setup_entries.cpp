// The sections of a setup file and their entries. Each function both loads and saves.
#include "platform/scene.h"
#include "platform/text.h"
#include "vehicle/chassis/arcader.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/control/force_feedback.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/tuning/setup.h"
#include "workshop/tuning/setup_section.h"

namespace quib {
namespace {

// The most forward gears that a file may ask for. Reverse and neutral come on top, so a file can
// grow the list to 22 ratios.
constexpr int kMaxGears = 20;
// Indexed by the value of CarDynamics::Controller, so the order must follow that enum. The names
// are lower case because ControllerType lowers the file's text before it looks here.
constexpr std::array kControllerNames = {"axis", "mouse", "mobile", "external"};
// Indexed by a material's surfaceType in the same way. The name ends a section's title, as in
// "physicMaterials-grass".
constexpr std::array kSurfaceNames = {"track", "grass", "sand", "offroad", "oil"};

// A value behind a getter and setter passes through a local copy: saving writes the copy, and as
// the entry then returns false, the setter is called on loading alone.
void Body(const SetupSection& entry, CarDynamics& chassis) {
    if (float mass = chassis.body->Mass(); entry.Positive("weight", mass))
        chassis.body->SetMass(mass);
    entry("weightRepartition", chassis.frontRearWeightRepartition);
    // The marker itself may have been lowered for the moment by the handling helper.
    Vector3 centre = chassis.restingCenterOfMass;
    if (entry("centerOfMass", centre)) chassis.SetCenterOfMass(centre);
    entry.Positive("inertiaFactor", chassis.inertiaFactor);
    if (const auto air = chassis.GetComponent<AerodynamicResistance>()) {
        entry("dragCoefficent", air->Cx);
        entry("dragArea", air->Area);
    }
}

// Rebuilds the table from rows such as "torque-curve=(3000, 250)", rpm first and torque second, in
// the file's order. A row without exactly two numbers is reported and left out, while the others
// still count.
void LoadTorqueTable(const SetupSection& entry, const SetupText& text, Drivetrain& engine) {
    std::vector<Vector2>& table = engine.torqueRPMValues;
    // The old rows go even if the file brings none; engineTorqueFromFile then turns false.
    table.clear();
    for (const std::string& row : text.LoadValues("torque-curve")) {
        if (const std::vector<float> numbers = SetupSection::ReadNumbers(row);
            numbers.size() == 2) {
            table.emplace_back(numbers[0], numbers[1]);
        } else {
            entry.Refuse("torque-curve", row);
        }
    }
    engine.engineTorqueFromFile = !table.empty();
    // A maximum from the file or the vehicle wins. At 0 it becomes the rpm of the last row that
    // still has torque: (1000, 200), (6000, 150), (7000, 0) give 6000.
    if (engine.maxRPM != 0) return;
    for (const Vector2 row : table) {
        if (row.y > 0) engine.maxRPM = row.x;
    }
}

void Engine(const SetupSection& entry, const SetupText& text, Drivetrain& engine) {
    entry.Positive("minRPM", engine.minRPM);
    entry("maxRPM", engine.maxRPM);
    // Comes after maxRPM, since the table fills that in when it is 0. Without an [engine] section
    // the vehicle keeps its table. A save doesn't write the curve's rows anew; they stay in the
    // text as they are.
    if (entry.IsLoading() && text.HasSection("engine")) LoadTorqueTable(entry, text, engine);
    entry("canStall", engine.canStall);
    entry("revLimiter", engine.revLimiter);
    entry("revLimiterTime", engine.revLimiterTime);
    entry.Positive("engineInertia", engine.engineInertia);
    entry("engineFrictionFactor", engine.engineFrictionFactor);
    entry("engineOrientation", engine.engineOrientation);
    entry("fuelConsumptionAtCostantSpeed", engine.fuelConsumptionAtCostantSpeed);
    entry("fuelConsumptionSpeed", engine.fuelConsumptionSpeed);
    entry("maxPower", engine.maxPower);
    entry.Positive("maxPowerRPM", engine.maxPowerRPM);
    entry("maxTorque", engine.maxTorque);
    entry.Positive("maxTorqueRPM", engine.maxTorqueRPM);
}

/// The file knows one reverse gear, which neutral and the forward gears follow.
void Gears(const SetupSection& entry, std::vector<float>& ratios) {
    // Index 0 of the list is reverse and index 1 neutral. So "gears=5" makes 7 slots, with
    // "gear-ratio-1" at index 2 and "gear-ratio-5" at index 6.
    if (int gears = std::ssize(ratios) - 2; entry("gears", gears)) {
        if (gears >= 1 && gears <= kMaxGears) {
            // Added gears start with the ratio of the last one, until their own entries below
            // replace it; surplus gears are dropped from the top.
            ratios.resize(gears + 2, ratios.back());
            // A list that held reverse alone would have copied its ratio into neutral.
            ratios[1] = 0;
        } else {
            entry.Refuse("gears", std::to_string(gears));
        }
    }
    entry("gear-ratio-r", ratios.at(0));
    // Runs after the count is settled, so it visits the new gears too. Ratios in the file beyond
    // the count are not read.
    for (size_t i = 2; i < ratios.size(); ++i)
        entry(fmt::format("gear-ratio-{}", i - 1), ratios[i]);
}

void Transmission(const SetupSection& entry, Drivetrain& drivetrain) {
    Gears(entry, drivetrain.gearRatios);
    entry("finalDriveRatio", drivetrain.finalDriveRatio);
    entry("drivetrainInertia", drivetrain.drivetrainInertia);
    entry("differentialLockCoefficient", drivetrain.differentialLockCoefficient);
    entry("shifter", drivetrain.shifter);
    entry("automatic", drivetrain.automatic);
    entry("autoReverse", drivetrain.autoReverse);
    entry("shiftDownRPM", drivetrain.shiftDownRPM);
    entry("shiftUpRPM", drivetrain.shiftUpRPM);
    entry("shiftTime", drivetrain.shiftTime);
    entry("clutchMaxTorque", drivetrain.clutch.maxTorque);
    entry("autoClutch", drivetrain.autoClutch);
    entry("engageRPM", drivetrain.engageRPM);
    entry("disengageRPM", drivetrain.disengageRPM);
}

/// Visits each axle with the name of its section, such as "brakes-frontAxle".
void ForEachAxle(Axles& axles, std::string_view topic,
                 const std::function<void(const std::string&, Axle&)>& visit) {
    visit(fmt::format("{}-frontAxle", topic), axles.frontAxle);
    visit(fmt::format("{}-rearAxle", topic), axles.rearAxle);
    // Further axles count from 1 in the list's order, so the first is "brakes-otherAxle1". Moving
    // an axle within the list makes it read another section.
    for (int number = 0; Axle & axle : axles.otherAxles) {
        visit(fmt::format("{}-otherAxle{}", topic, ++number), axle);
    }
}

void Suspensions(SetupTransfer& file, Axles& axles) {
    ForEachAxle(axles, "suspensions", [&](const std::string& section, Axle& axle) {
        const SetupSection entry(file, section);
        entry("suspensionTravel", axle.suspensionTravel);
        entry("suspensionRate", axle.suspensionRate);
        entry("bumpRate", axle.bumpRate);
        entry("reboundRate", axle.reboundRate);
        entry("fastBumpFactor", axle.fastBumpFactor);
        entry("fastReboundFactor", axle.fastReboundFactor);
        entry("camber", axle.camber);
        entry("caster", axle.caster);
        entry("antiRollBarRate", axle.antiRollBarRate);
        entry("maxSteeringAngle", axle.maxSteeringAngle);
    });
}

void Brakes(SetupTransfer& file, CarDynamics& chassis) {
    ForEachAxle(*chassis.axles, "brakes", [&](const std::string& section, Axle& axle) {
        const SetupSection entry(file, section);
        entry("brakeFrictionTorque", axle.brakeFrictionTorque);
        entry("handbrakeFrictionTorque", axle.handbrakeFrictionTorque);
    });
    // The balance concerns the whole vehicle, so its section has no axle's name. The closing
    // bracket in the header keeps [brakes] apart from [brakes-frontAxle].
    const SetupSection entry(file, "brakes");
    entry("frontRearBrakeBalance", chassis.frontRearBrakeBalance);
    entry("frontRearHandBrakeBalance", chassis.frontRearHandBrakeBalance);
}

void TireSets(SetupTransfer& file, Axles& axles) {
    ForEachAxle(axles, "tires", [&](const std::string& section, Axle& axle) {
        const SetupSection entry(file, section);
        // The file holds the tires by name, not by number. Any text passes as a string, so the
        // lookup has to check it; an unknown name leaves the axle's tires alone and is logged
        // here, outside the transfer's message.
        if (std::string name(TireParameters::Of(axle.tires).name); entry("tireType", name)) {
            if (const std::optional<Tires> tires = TireParameters::FromName(name)) {
                axle.tires = *tires;
            } else {
                Log::Warning(R"(Veltrac: tire type "{}" in setup file "{}" doesn't exist)", name,
                             file.filePath);
            }
        }
        entry.Positive("forwardGripFactor", axle.forwardGripFactor);
        entry.Positive("sidewaysGripFactor", axle.sidewaysGripFactor);
        entry("tiresPressure", axle.tiresPressure);
        entry("optimalTiresPressure", axle.optimalTiresPressure);
    });
}

void Wheels(SetupTransfer& file, Axles& axles) {
    ForEachAxle(axles, "wheels", [&](const std::string& section, Axle& axle) {
        for (const auto& [side, wheel] :
             {std::pair{"-left", axle.leftWheel}, {"-right", axle.rightWheel}}) {
            // An axle may lack a wheel on either side; nothing is then read or written for it.
            if (!wheel) continue;
            const SetupSection entry(file, section + side);
            entry("mass", wheel->mass);
            entry.Positive("radius", wheel->radius);
            entry("rimRadius", wheel->rimRadius);
            entry("width", wheel->width);
        }
    });
}

void Wings(SetupTransfer& file, Node& vehicle) {
    // The file knows wings by number: the first one that the search returns is "wing1". A change
    // in the search's order would swap their values.
    for (int number = 0; const Handle<Wing>& wing : vehicle.GetComponentsInChildren<Wing>()) {
        const SetupSection entry(file, fmt::format("wing{}", ++number));
        entry("area", wing->area);
        entry("dragCoefficient", wing->dragCoefficient);
        entry("angleOfAttack", wing->angleOfAttack);
    }
}

std::string ControllerName(const CarDynamics& chassis) {
    return kControllerNames[static_cast<int>(chassis.controller)];
}

void ControllerType(const SetupSection& entry, CarDynamics& chassis) {
    std::string name = ControllerName(chassis);
    if (!entry("controller", name)) return;
    // "Mouse" and "mouse" both match at position 1, which is cast back to the enum. An unknown
    // name is reported and the controller stays.
    const auto found = std::ranges::find(kControllerNames, ToLower(name));
    if (found == kControllerNames.end()) return entry.Refuse("controller", name);
    chassis.SetController(static_cast<CarDynamics::Controller>(found - kControllerNames.begin()));
}

// Keys are compared letter by letter, capitals included, so "SteerAssistanceMinVelocity" must keep
// its capital S: under another spelling, existing entries would no longer be found.
void Controller(const SetupSection& entry, CarController& driver) {
    entry("smoothInput", driver.smoothInput);
    entry("throttleTime", driver.throttleTime);
    entry("throttleReleaseTime", driver.throttleReleaseTime);
    entry("maxThrottleInReverse", driver.maxThrottleInReverse);
    entry("brakesTime", driver.brakesTime);
    entry("brakesReleaseTime", driver.brakesReleaseTime);
    entry("steerTime", driver.steerTime);
    entry("steerReleaseTime", driver.steerReleaseTime);
    entry("veloSteerTime", driver.veloSteerTime);
    entry("veloSteerReleaseTime", driver.veloSteerReleaseTime);
    entry("steerCorrectionFactor", driver.steerCorrectionFactor);
    entry("steerAssistance", driver.steerAssistance);
    entry("SteerAssistanceMinVelocity", driver.SteerAssistanceMinVelocity);
    entry("TCS", driver.TCS);
    entry("TCSAllowedSlip", driver.TCSAllowedSlip);
    entry("TCSMinVelocity", driver.TCSMinVelocity);
    entry("ABS", driver.ABS);
    entry("ABSAllowedSlip", driver.ABSAllowedSlip);
    entry("ABSMinVelocity", driver.ABSMinVelocity);
    entry("ESP", driver.ESP);
    entry("ESPStrength", driver.ESPStrength);
    entry("ESPMinVelocity", driver.ESPMinVelocity);
}

void Surfaces(SetupTransfer& file, CarDynamics& chassis) {
    for (MyPhysicMaterial& surface : chassis.physicMaterials) {
        // Materials of the same surface type share a section: they load the same values, and on
        // saving those of the last one remain.
        const char* name = kSurfaceNames[static_cast<int>(surface.surfaceType)];
        const SetupSection entry(file, fmt::format("physicMaterials-{}", name));
        entry("grip", surface.grip);
        entry("rollingFriction", surface.rollingFriction);
        entry("staticFriction", surface.staticFriction);
        entry("isSkidSmoke", surface.isSkidSmoke);
        entry("isSkidMark", surface.isSkidMark);
    }
}

// Serves the parts that a file can switch on or off. Without an "enabled" entry the component
// keeps its state.
void Enabled(const SetupSection& entry, Component& component) {
    if (bool isEnabled = component.IsEnabled(); entry("enabled", isEnabled))
        component.SetEnabled(isEnabled);
}

void ArcadeHelper(const SetupSection& entry, Arcader& arcader) {
    Enabled(entry, arcader);
    entry("minVelocity", arcader.minVelocity);
    entry("overallStrength", arcader.overallStrength);
    entry("COGHelperStrength", arcader.COGHelperStrength);
    entry("torqueHelperStrength", arcader.torqueHelperStrength);
    entry("gripHelperStrength", arcader.gripHelperStrength);
}

void FuelTanks(SetupTransfer& file, Node& vehicle) {
    for (int number = 0;
         const Handle<FuelTank>& tank : vehicle.GetComponentsInChildren<FuelTank>()) {
        const SetupSection entry(file, fmt::format("fuelTank-{}", ++number));
        // The capacity goes first, since it bounds the fuel.
        if (float litres = tank->TankCapacity(); entry("tankCapacity", litres)) {
            tank->SetTankCapacity(litres);
        }
        if (float litres = tank->CurrentFuel(); entry("currentFuel", litres)) {
            tank->SetCurrentFuel(litres);
        }
        if (float weight = tank->TankWeight(); entry.Positive("tankWeight", weight)) {
            tank->SetTankWeight(weight);
        }
        if (float density = tank->FuelDensity(); entry("fuelDensity", density)) {
            tank->SetFuelDensity(density);
        }
    }
}

void Feedback(const SetupSection& entry, ForceFeedback& feedback) {
    Enabled(entry, feedback);
    entry("factor", feedback.factor);
    entry("multiplier", feedback.multiplier);
    entry("clampValue", feedback.clampValue);
    entry("invertForcefeedback", feedback.invertForceFeedback);
}

}  // namespace

void Setup::TransferSections(bool isSaving) {
    // Refers to the Setup's own text, so that each saved entry edits setupFileText at once, ready
    // for SaveToFile.
    SetupTransfer file{*this, filePath, isSaving};
    // Both parts are required, whereas the controller, arcader and force feedback are skipped when
    // absent.
    CarDynamics& chassis = *GetComponent<CarDynamics>();
    Drivetrain& drivetrain = *GetComponent<Drivetrain>();
    Body({file, "body"}, chassis);
    Engine({file, "engine"}, *this, drivetrain);
    Transmission({file, "transmission"}, drivetrain);
    Suspensions(file, *chassis.axles);
    Brakes(file, chassis);
    TireSets(file, *chassis.axles);
    Wheels(file, *chassis.axles);
    Wings(file, GetNode());
    // The type must be transferred before the controller's values, as its name picks their
    // section: after loading "mouse", they come from [mouseController]. A save fills the section
    // of the present controller and leaves those of the others as they are.
    ControllerType({file, "controllerType"}, chassis);
    if (const auto driver = GetComponent<CarController>()) {
        Controller({file, ControllerName(chassis) + "Controller"}, *driver);
    }
    Surfaces(file, chassis);
    if (const auto arcader = GetComponent<Arcader>()) ArcadeHelper({file, "arcader"}, *arcader);
    FuelTanks(file, GetNode());
    if (const auto feedback = GetComponent<ForceFeedback>())
        Feedback({file, "forcefeedback"}, *feedback);
    // Replaces whatever was there, and is empty when no entry was refused. A refused value doesn't
    // stop the load, so the rest is still applied.
    message = file.message;
}

}  // namespace quib
