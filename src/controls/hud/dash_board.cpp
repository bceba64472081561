#include "controls/hud/dash_board.h"

#include "controls/own_truck.h"
#include "objectives/statistics_manager.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kToKmh = 3.6f;
constexpr float kToMph = 2.237f;
constexpr float kOdometerStep = 0.1f;
constexpr float kTachometerShare = 0.25f;

float DistanceTraveled() {
    if (!OwnTruck()) return 0;
    return StatisticsManager::GetTruckDistanceTraveled(
        TruckMainMaster::Instance()->currentTruckName);
}

}  // namespace

void SpeedTimeMeasurement::Note(int speed, double now) {
    if (!measure) return;
    if (speed == 0) {
        startTime = now;
        times = {};
    }
    for (size_t i = 0; i < kMarks.size(); ++i) {
        if (speed >= kMarks[i] && !times[i]) times[i] = now - startTime;
    }
}

void DashBoard::SetDrivetrain() {
    drivetrain = OwnTruckPart<Drivetrain>();
    carController = OwnTruckPart<CarController>();
}

void DashBoard::SetOdometer() {
    odometerDistance = DistanceTraveled();
    odometer->text = fmt::format("{:.1f}", odometerDistance);
}

Routine DashBoard::SetOdometerIE() {
    co_await Until([] { return static_cast<bool>(OwnTruck()); });
    SetOdometer();
}

void DashBoard::OnEnable() {
    digitalSpeedoVelo = 0;
    SetDrivetrain();
    SetOdometer();
}

void DashBoard::Update() {
    if (!drivetrain) SetDrivetrain();
    if (DistanceTraveled() >= odometerDistance + kOdometerStep) SetOdometer();
    ShowLamps();
    if (!drivetrain) return;
    tachoMeterNeedleSprite->fillAmount =
        Clamp01(drivetrain->rpm / drivetrain->maxRPM) * kTachometerShare;
    ShowSpeed();
    ShowGear();
}

void DashBoard::ShowSpeed() {
    // The drivetrain keeps the body's speed in miles per hour.
    const float speed =
        std::abs(speedoMeterType == SpeedoMeterType::Wheel ? drivetrain->wheelTireVelo
                                                           : drivetrain->velo / kToMph);
    const float turn = std::min(speed * kToKmh * speedoMeterFactor, speedoMeterSweep);
    speedoMeterNeedle->SetLocalEulerAngles({0, 0, -speedoMeterNeedleAngle - turn});

    const float factor = digitalSpeedoUnit == Unit::Kmh ? kToKmh : kToMph;
    digitalSpeedoVelo = Lerp(digitalSpeedoVelo, speed * factor, Time::Delta() * lerpSpeed);
    digitalSpeedo->text = std::to_string(RoundToInt(digitalSpeedoVelo));
    speedTimeMeasurement.Note(RoundToInt(digitalSpeedoVelo), Time::Now());
}

void DashBoard::ShowGear() {
    const int gear = drivetrain->gear - drivetrain->neutral;
    digitalGear->text = gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
}

void DashBoard::ShowLamps() {
    ABS->SetActive(carController && carController->ABSTriggered);
    TCS->SetActive(carController && carController->TCSTriggered);
    ESP->SetActive(carController && carController->ESPTriggered);
}

}  // namespace quib
