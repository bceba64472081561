/*
 * Copies the state of the player's truck to the instruments, once a frame. The handles to the
 * truck's parts are kept between frames and looked up again while the drivetrain is empty. The
 * odometer and the lamps come first, as they can do without a drivetrain; the needles, the digits
 * and the gear cannot.
 */
#include "controls/hud/dash_board.h"

#include <algorithm>
#include <string_view>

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

/// From this speed on the digital speed stops changing.
constexpr float kTopShownSpeed = 299;
/// The digital speed's texts, made once. A speed just under the top rounds up to it.
constexpr int kShownSpeeds = 300;
/// The gears' texts, from reverse; a gearbox with more keeps the last.
constexpr std::array<std::string_view, 11> kGearNames = {"R", "N", "1", "2", "3", "4",
                                                         "5", "6", "7", "8", "9"};

const std::array<std::string, kShownSpeeds>& SpeedTexts() {
    static const auto texts = [] {
        std::array<std::string, kShownSpeeds> made;
        for (int speed = 0; speed < kShownSpeeds; ++speed) made[speed] = std::to_string(speed);
        return made;
    }();
    return texts;
}

float DistanceTraveled() {
    if (!OwnTruck()) return 0;
    return StatisticsManager::GetTruckDistanceTraveled(
        TruckMainMaster::Instance()->currentTruckName);
}

}  // namespace

// The clock restarts at every measured call with speed 0, so a run counts from the last moment at
// rest. A mark keeps its first time: a jump from 8 to 27 sets both 10 and 25, and passing them
// again later in the run changes nothing.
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
    // The text is made anew after a further tenth, not every frame: from 12.34 the next one comes
    // at 12.44.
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
    // With a factor of 1, 20 m/s are 72 km/h and turn the needle 72 degrees from its rest; the
    // sweep is where it stops.
    const float turn = std::min(speed * kToKmh * speedoMeterFactor, speedoMeterSweep);
    speedoMeterNeedle->SetLocalEulerAngles({0, 0, -speedoMeterNeedleAngle - turn});

    const float factor = digitalSpeedoUnit == Unit::Kmh ? kToKmh : kToMph;
    digitalSpeedoVelo = Lerp(digitalSpeedoVelo, speed * factor, Time::Delta() * lerpSpeed);
    // The smoothed value goes on following the truck above the limit, so the text moves again once
    // it has dropped below 299. The return also keeps the index within the 300 texts.
    if (digitalSpeedoVelo >= kTopShownSpeed) return;
    const int shown = RoundToInt(digitalSpeedoVelo);
    digitalSpeedo->text = SpeedTexts()[shown];
    speedTimeMeasurement.Note(shown, Time::Now());
}

void DashBoard::ShowGear() {
    // Reverse lies one below neutral and gets 0. With neutral at 1, gear 3 gives 3 - 1 + 1 = 3,
    // the text "2".
    const int fromReverse = std::clamp(drivetrain->gear - drivetrain->neutral + 1, 0,
                                       static_cast<int>(kGearNames.size()) - 1);
    digitalGear->text = kGearNames[fromReverse];
}

void DashBoard::ShowLamps() {
    ABS->SetActive(carController && carController->ABSTriggered);
    TCS->SetActive(carController && carController->TCSTriggered);
    ESP->SetActive(carController && carController->ESPTriggered);
}

}  // namespace quib
