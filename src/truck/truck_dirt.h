/// How dirty a truck is. Every amount runs from 0 to 1.
///
/// Mud first covers and then builds up, three times as fast on the tyres. Speed raises dust and
/// dries the mud down to a film that only a wash removes.
#pragma once

namespace quib {

struct TruckDirt {
    // Rates, per second and per m/s of speed above the threshold or per unit of mud depth.
    float mudAddMultiplier = 1;
    float mudCoolOffMultiplier = 1;
    float mudTireCoolOffMultiplier = 0.005f;
    float dustAddMultiplier = 1;
    float dustTireMultiplier = 0.001f;  ///< Also the share of the body's dust that the tyres show.

    float dustAmount = 0;
    float mudAmount = 0;
    float mudThickness = 0;
    float mudWetness = 0;
    float mudTireAmount = 0;  ///< Mud and dust alike.
    float mudTireThickness = 0;
    bool shouldRemoveMud = false;  ///< No mud has been added since the last frame.

    void AddMud(float depth, float seconds);
    /// One frame at this speed, m/s.
    void Drive(float speed, float seconds);
    void Clean();

private:
    void AddDust(float exposure);
    void RemoveMud(float exposure);
};

}  // namespace quib
