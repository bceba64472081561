// The tabs of the tuning window.
#include "platform/debug_gui.h"
#include "platform/scene.h"
#include "vehicle/chassis/arcader.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "workshop/tuning/settings_menu.h"

namespace quib {
namespace {

// 100 CV are shown as 98.6 HP.
constexpr float kHpPerCv = 0.98632f;
constexpr float kKpaPerAtm = 101.325f;
constexpr float kPerMillimetre = 0.001f;
constexpr float kPeakGap = 250;  ///< Keeps the peaks of torque and power apart, rpm.
constexpr int kMostGears = 10;
// Each gear that is added gets this share of the ratio before it: after 1.0 come 0.8 and 0.64.
constexpr float kNextGearShare = 0.8f;

/// In the order of Tires.
const std::vector<std::string> kTireTypes = {
    "Competition Front", "Competition Rear", "SuperSport Front", "SuperSport Rear",
    "Sport Front",       "Sport Rear",       "Touring Front",    "Touring Rear",
    "Dizezev Front",     "Dizezev Rear",     "Truck Front",      "Truck Rear"};

// One slider, tied by reference to the value it changes, so that value must outlive the dial. A
// stiffness of 35000 with unit 0.001 shows as 35, and moving it to 40 stores 40000.
struct Dial {
    std::string label;
    float& value;
    float min;
    float max;
    float unit = 1;  ///< What is shown for a value of 1. The limits are as shown.
};

/// True when one of them has been moved.
bool Dials(std::initializer_list<Dial> dials) {
    bool hasChanged = false;
    for (const Dial& dial : dials) {
        // The slider works on a scaled copy. A dial that is not moved writes nothing back, so a
        // value outside the limits stays as it is until someone moves it.
        float shown = dial.value * dial.unit;
        if (!DebugGui::Slider(dial.label, shown, dial.min, dial.max)) continue;
        // Clamped in shown units, before the division, because the limits are given in those
        // units.
        dial.value = Clamp(shown, dial.min, dial.max) / dial.unit;
        hasChanged = true;
    }
    return hasChanged;
}

// The index is cast to the enum and back, so the names must stand in the order of the enum's
// values, counted from 0.
template <class Enum>
bool Choose(const std::string& label, Enum& choice, const std::vector<std::string>& names) {
    int index = static_cast<int>(choice);
    if (!DebugGui::Choice(label, index, names)) return false;
    choice = static_cast<Enum>(index);
    return true;
}

// The format string is checked against the arguments when it is compiled.
template <class... Args>
void Line(fmt::format_string<Args...> format, Args&&... args) {
    DebugGui::Label(fmt::format(format, std::forward<Args>(args)...));
}

// Collects the tabs first and shows them after the walk over the axles, so `show` runs for an axle
// only from within DebugGui::Tabs.
void AxleTabs(Axles& axles, const std::function<void(Axle&)>& show) {
    std::vector<std::pair<std::string, DebugGui::Body>> tabs;
    axles.ForEachAxle([&](Axle& axle) {
        // Front and rear are told by address, not by place. The others are numbered by the order
        // of the walk: one that comes after two tabs is "Axle 3".
        const std::string name = &axle == &axles.frontAxle ? "Front"
                                 : &axle == &axles.rearAxle
                                     ? "Rear"
                                     : fmt::format("Axle {}", tabs.size() + 1);
        tabs.emplace_back(name, [&] { show(axle); });
    });
    DebugGui::Tabs(tabs);
}

// Edits the ratios in place and reports whether the caller has to recalculate. Reverse sits at
// `firstReverse` and the forward gears run from `first` to the end of the list, so adding or
// removing gears works on the tail alone.
bool Gears(Drivetrain& drivetrain) {
    std::vector<float>& ratios = drivetrain.gearRatios;
    bool hasChanged = false;
    // A change that is under way may be heading for a gear that would go.
    int count = std::ssize(ratios) - drivetrain.first;
    // The slider is drawn in any case, but its result is dropped while a gear change is under way.
    if (DebugGui::Slider("Number of gears", count, 1, kMostGears) && !drivetrain.changingGear) {
        // The list also holds the entries below the first forward gear: with `first` at 2, five
        // gears need a size of 7.
        const int size = drivetrain.first + std::clamp(count, 1, kMostGears);
        while (std::ssize(ratios) < size) ratios.push_back(ratios.back() * kNextGearShare);
        // The loop above has already filled any gap, so this can only cut.
        ratios.resize(size);
        // If the current gear was cut off, the car falls back to the last one left: with a size of
        // 7 that is index 6.
        drivetrain.gear = std::min(drivetrain.gear, size - 1);
        hasChanged = true;
    }
    // The `|=` evaluates its right side whatever came before, so the dial is drawn even after a
    // change; `||` would skip it. Reverse ratios are negative, and the limits keep a moved one
    // away from 0.
    hasChanged |= Dials({{"Reverse", ratios.at(drivetrain.firstReverse), -6, -0.2f}});
    for (int i = drivetrain.first; i < std::ssize(ratios); ++i) {
        hasChanged |= Dials({{fmt::format("Gear {}", i - drivetrain.neutral), ratios[i], 0.2f, 6}});
    }
    return hasChanged;
}

// Works on the controller's own fields, with no recalculation afterwards. An aid suspended by the
// launch or the handbrake shows as off here, and one switched on while the handbrake is pulled is
// suspended again by WatchHandbrake.
void Aids(CarController& driver) {
    DebugGui::Toggle("ABS", driver.ABS);
    Dials({{"ABS allowed slip", driver.ABSAllowedSlip, 0, 1},
           {"ABS above (km/h)", driver.ABSMinVelocity, 0, 100}});
    DebugGui::Toggle("TCS", driver.TCS);
    Dials({{"TCS allowed slip", driver.TCSAllowedSlip, 0, 1},
           {"TCS above (km/h)", driver.TCSMinVelocity, 0, 100}});
    DebugGui::Toggle("ESP", driver.ESP);
    Dials({{"ESP strength", driver.ESPStrength, 0, 5},
           {"ESP above (km/h)", driver.ESPMinVelocity, 0, 100}});
    DebugGui::Toggle("Steer assistance", driver.steerAssistance);
    Dials({{"Steer assistance above (km/h)", driver.SteerAssistanceMinVelocity, 0, 100},
           {"Steer correction", driver.steerCorrectionFactor, 0, 10}});
}

// The plain times stop at 0.01 s, so moving a dial cannot make one zero; the two that depend on
// speed may be 0.
void InputTimes(CarController& driver) {
    DebugGui::Toggle("Smooth input", driver.smoothInput);
    Dials({{"Throttle (s)", driver.throttleTime, 0.01f, 2},
           {"Throttle release (s)", driver.throttleReleaseTime, 0.01f, 2},
           {"Brakes (s)", driver.brakesTime, 0.01f, 2},
           {"Brakes release (s)", driver.brakesReleaseTime, 0.01f, 2},
           {"Steer (s)", driver.steerTime, 0.01f, 2},
           {"Steer release (s)", driver.steerReleaseTime, 0.01f, 2},
           {"Steer by speed (s per m/s)", driver.veloSteerTime, 0, 0.2f},
           {"Steer release by speed", driver.veloSteerReleaseTime, 0, 0.2f}});
}

void ArcadeHelpers(Arcader& arcader) {
    // The enabled state sits behind a getter and a setter, so the toggle changes a copy, which is
    // passed on only when it was clicked.
    if (bool isOn = arcader.IsEnabled(); DebugGui::Toggle("Arcade helpers", isOn))
        arcader.SetEnabled(isOn);
    Dials({{"Above (km/h)", arcader.minVelocity, 0, 100},
           {"Overall strength", arcader.overallStrength, 0, 1},
           {"Centre of mass helper", arcader.COGHelperStrength, 0, 2},
           {"Torque helper", arcader.torqueHelperStrength, 0, 2},
           {"Grip helper", arcader.gripHelperStrength, 0, 2}});
}

}  // namespace

// Shows the engine's figures and curve, then the dials that shape them. Changes are gathered in
// one flag, so the engine is recalculated at most once per call, after the last dial. The text and
// the graph come first and therefore show a change from the next call on.
void SettingsMenu::EngineTab() {
    Drivetrain& engine = *drivetrain;
    // The stored peaks are without the multiplier, so it is applied for display: 300 CV with a
    // factor of 1.5 reads as 450 CV, or 444 HP.
    const float factor = engine.powerMultiplier;
    Line("Power {:.0f} HP ({:.0f} CV) at {:.0f} rpm, torque {:.0f} Nm at {:.0f} rpm",
         engine.maxPower * factor * kHpPerCv, engine.maxPower * factor, engine.maxPowerRPM,
         engine.maxTorque * factor, engine.maxTorqueRPM);
    graph.Show(engine);
    DebugGui::Separator();

    bool hasChanged = Dials({{"Power factor", engine.powerMultiplier, 0.25f, 3}});
    // Without table data there is nothing to switch to, so the choice is not offered.
    if (!engine.torqueRPMValues.empty()) {
        hasChanged |= DebugGui::Toggle("Use the table data", engine.engineTorqueFromFile);
    }
    // The peaks can be set by hand only while the table is not in use.
    if (!engine.engineTorqueFromFile) {
        // Each peak's rpm limits the other's, which keeps the power peak at least kPeakGap above
        // the torque peak: with torque at 3500 rpm, the power dial starts at 3750.
        hasChanged |= Dials(
            {{"Maximum power (CV)", engine.maxPower, 30, 1000},
             {"at rpm##power", engine.maxPowerRPM, engine.maxTorqueRPM + kPeakGap, engine.maxRPM},
             {"Maximum torque (Nm)", engine.maxTorque, 50, 1500},
             {"at rpm##torque", engine.maxTorqueRPM, engine.minRPM,
              engine.maxPowerRPM - kPeakGap}});
    }
    hasChanged |= Dials({{"Engine friction", engine.engineFrictionFactor, 0, 0.8f},
                         {"Engine inertia (kg m2)", engine.engineInertia, 0.05f, 2}});
    // These two toggles leave `hasChanged` alone, so they cause no recalculation.
    DebugGui::Toggle("Rev limiter", engine.revLimiter);
    DebugGui::SameLine();
    DebugGui::Toggle("Can stall", engine.canStall);
    if (hasChanged) engine.Recalculate();
}

void SettingsMenu::TransmissionTab() {
    // Engine rpm grows in proportion to road speed in a fixed gear, so the rpm at 1 km/h serves as
    // a rate: at 30 rpm per km/h, a limit of 6000 rpm is reached at 200 km/h.
    const float rpmPerKmh = drivetrain->CalcRPMAtSpeedInLastGear(1);
    Line("Gear {} at {:.0f} km/h; the last gear ends at {:.0f} km/h",
         drivetrain->gear - drivetrain->neutral, carController->veloKmh,
         drivetrain->maxRPM / rpmPerKmh);
    // This and the choice below are static members of Drivetrain, so they change for every car at
    // once, unlike the dials that follow.
    Choose("Drive", Drivetrain::transmission, {"AWD", "RWD"});
    Choose("Locked axles", Drivetrain::diffLocker, {"None", "Both", "Front", "Rear"});
    Dials({{"Differential lock", drivetrain->differentialLockCoefficient, 0, 100}});
    bool hasChanged = Dials({{"Final drive", drivetrain->finalDriveRatio, 1, 12}});
    hasChanged |= Gears(*drivetrain);
    // Needed after a change of the final drive or the gears; the differential lock does not ask
    // for it.
    if (hasChanged) drivetrain->Recalculate();
}

// The dials write to the axle, and SetWheelsParams has to follow a move to carry the new values on
// to the wheels. Rates are stored per metre and shown per millimetre.
void SettingsMenu::SuspensionsTab() {
    AxleTabs(*carDynamics->axles, [this](Axle& axle) {
        if (Dials({{"Travel (m)", axle.suspensionTravel, 0.05f, 0.5f},
                   {"Stiffness (N/mm)", axle.suspensionRate, 5, 150, kPerMillimetre},
                   {"Bump (Ns/mm)", axle.bumpRate, 0.5f, 15, kPerMillimetre},
                   {"Rebound (Ns/mm)", axle.reboundRate, 0.5f, 15, kPerMillimetre},
                   {"Fast bump factor", axle.fastBumpFactor, 0, 1},
                   {"Fast rebound factor", axle.fastReboundFactor, 0, 1},
                   {"Anti-roll bar (N/mm)", axle.antiRollBarRate, 0, 100, kPerMillimetre},
                   {"Camber (degrees)", axle.camber, -10, 10},
                   {"Caster (degrees)", axle.caster, -10, 10},
                   {"Maximum steering angle", axle.maxSteeringAngle, 0, 45}})) {
            carDynamics->SetWheelsParams();
        }
    });
}

// Covers the front and rear axles only. The torques and the balances share one call to SetBrakes,
// made when any of them has moved.
void SettingsMenu::BrakesTab() {
    Axles& axles = *carDynamics->axles;
    if (Dials(
            {{"Front brakes (Nm)", axles.frontAxle.brakeFrictionTorque, 0, 6000},
             {"Rear brakes (Nm)", axles.rearAxle.brakeFrictionTorque, 0, 6000},
             {"Brake balance (front share)", carDynamics->frontRearBrakeBalance, 0, 1},
             {"Front handbrake (Nm)", axles.frontAxle.handbrakeFrictionTorque, 0, 6000},
             {"Rear handbrake (Nm)", axles.rearAxle.handbrakeFrictionTorque, 0, 6000},
             {"Handbrake balance (front share)", carDynamics->frontRearHandBrakeBalance, 0, 1}})) {
        carDynamics->SetBrakes();
    }
}

void SettingsMenu::TiresTab() {
    AxleTabs(*carDynamics->axles, [this](Axle& axle) {
        // A new tire set is passed on at once by SetTiresType, whereas the grip factors below are
        // just written to the axle.
        if (Choose("Tire set", axle.tires, kTireTypes)) carDynamics->SetTiresType();
        Dials({{"Forward grip", axle.forwardGripFactor, 0.1f, 2},
               {"Sideways grip", axle.sidewaysGripFactor, 0.1f, 2}});
        if (!carDynamics->tirePressureEnabled) {
            // Leaves the lambda, so neither the pressure dial nor the reading below it appears for
            // this axle.
            return Line("[Tire Pressure Calculation Disabled. Decrease TimeStep to enable it]");
        }
        if (Dials({{"Pressure (kPa)", axle.tiresPressure, 100, 1000}}))
            carDynamics->SetWheelsParams();
        // 202.65 kPa reads as 2.00 atm.
        Line("{:.2f} atm; best at {:.0f} kPa", axle.tiresPressure / kKpaPerAtm,
             axle.optimalTiresPressure);
    });
}

void SettingsMenu::BodyTab() {
    // The mass is reached through a getter and a setter, so the dial moves a copy and the body is
    // touched only after a move.
    if (float mass = carDynamics->body->Mass(); Dials({{"Weight (kg)", mass, 500, 3000}})) {
        carDynamics->body->SetMass(mass);
    }
    // Again a copy: SetCOGPosition puts it back together with the x and y that the car already
    // has.
    if (float z = carDynamics->restingCenterOfMass.z;
        Dials({{"Centre of mass (m forward)", z, -cogRange, cogRange}})) {
        SetCOGPosition(z);
    }
    // In the air the split is the one the car had when it left the ground.
    if (carDynamics->AnyWheelOnGround()) {
        // The rear share is what the front leaves, so the two add up to 100 after rounding: 0.537
        // gives 54:46.
        const int front = RoundToInt(100 * carDynamics->frontRearWeightRepartition);
        Line("Weight split, front:rear {}:{}", front, 100 - front);
    } else {
        Line("Weight split, front:rear: in the air");
    }
    // A car without this component simply gets no drag dials.
    if (const auto air = selectedCar->GetComponent<AerodynamicResistance>()) {
        Dials({{"Drag coefficient", air->Cx, 0, 1.5f}, {"Drag area (m2)", air->Area, 0, 5}});
    }
    for (int number = 0;
         const Handle<FuelTank>& tank : selectedCar->GetComponentsInChildren<FuelTank>()) {
        DebugGui::Separator();
        // The number is raised here, before the dials below build their labels from it, so text
        // and labels agree and the first tank is 1. The weight is that of the tank plus its fuel:
        // 10 kg with 50 l at 0.75 kg/l makes 47.5 kg.
        Line("Fuel tank {}: {:.0f} kg, using {:.1f} l/100 km", ++number,
             tank->TankWeight() + tank->CurrentFuel() * tank->FuelDensity(),
             drivetrain->currentConsumption);
        float capacity = tank->TankCapacity();
        float fuel = tank->CurrentFuel();
        // The fuel dial's upper limit is the capacity as read above, so a capacity moved in this
        // call limits the fuel dial from the next one.
        Dials({{fmt::format("Capacity (l)##{}", number), capacity, 0, 200},
               {fmt::format("Fuel (l)##{}", number), fuel, 0, capacity}});
        // Both values are written back on every call, moved or not, and the capacity goes first so
        // that the fuel is set on a tank of the new size.
        tank->SetTankCapacity(capacity);
        tank->SetCurrentFuel(fuel);
    }
}

void SettingsMenu::AssistanceTab() {
    DebugGui::Toggle("Automatic gearbox", drivetrain->automatic);
    DebugGui::SameLine();
    DebugGui::Toggle("Automatic clutch", drivetrain->autoClutch);
    DebugGui::SameLine();
    DebugGui::Toggle("Automatic reverse", drivetrain->autoReverse);
    // The rate is the inverse of the step: 0.02 s reads as 50 Hz. The step belongs to Time, not to
    // the car, so the dial below changes it for the whole simulation.
    const std::string stepLabel =
        fmt::format("Fixed time step (s), {:.0f} Hz###step", 1 / Time::fixedStep);
    Dials({{stepLabel, Time::fixedStep, 0.005f, 0.03f}});

    std::vector<std::pair<std::string, DebugGui::Body>> tabs = {
        {"Aids", [this] { Aids(*carController); }},
        {"Input", [this] { InputTimes(*carController); }}};
    // The tab exists only for a car with an Arcader. The handle is captured by value, because the
    // tab's body runs after this block has ended.
    if (const auto arcader = selectedCar->GetComponent<Arcader>()) {
        tabs.emplace_back("Arcade", [arcader] { ArcadeHelpers(*arcader); });
    }
    DebugGui::Tabs(tabs);
}

}  // namespace quib
