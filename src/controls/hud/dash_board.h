/// The instruments of the driving screen. They only read the player's truck.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/scene/node.h"

namespace quib {

class CarController;
class Drivetrain;
class UILabel;
class UISprite;

/// Times a run from a standstill to each of five speeds, in the speedometer's unit.
struct SpeedTimeMeasurement {
    static constexpr std::array kMarks = {10, 25, 60, 100, 130};

    bool measure = false;
    std::array<std::optional<float>, kMarks.size()> times;  ///< Seconds, by mark.
    double startTime = 0;

    void Note(int speed, double now);
};

class DashBoard final : public Component {
public:
    enum class SpeedoMeterType { Body, Wheel };
    enum class Unit { Kmh, Mph };

    Handle<UILabel> odometer;
    Handle<UISprite> tachoMeterNeedleSprite;  ///< A ring, a quarter full at the engine's top speed.
    Handle<Node> speedoMeterNeedle;
    Handle<UILabel> digitalGear;
    Handle<UILabel> digitalSpeedo;
    Handle<Node> ABS;  ///< The lamps, each shown while its aid acts.
    Handle<Node> TCS;
    Handle<Node> ESP;
    float speedoMeterNeedleAngle = 0;  ///< At rest, degrees clockwise.
    float speedoMeterSweep = 360;      ///< From there to the needle's stop, degrees.
    float speedoMeterFactor = 1;       ///< Degrees per km/h.
    SpeedoMeterType speedoMeterType = SpeedoMeterType::Wheel;
    Unit digitalSpeedoUnit = Unit::Kmh;
    float lerpSpeed = 1;  ///< The share by which the digital speed catches up in a second.

    SpeedTimeMeasurement speedTimeMeasurement;

    /// Follows the player's truck from now on.
    void SetDrivetrain();
    void SetOdometer();
    /// The same, as soon as there is a truck.
    Routine SetOdometerIE();

    void OnEnable() override;
    void Update() override;

private:
    void ShowSpeed();
    void ShowGear();
    void ShowLamps();

    Handle<Drivetrain> drivetrain;
    Handle<CarController> carController;
    float odometerDistance = 0;  ///< As it is shown, km or miles.
    float digitalSpeedoVelo = 0;
};

}  // namespace quib
