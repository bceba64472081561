/// What mud does to the wheels that wade through it, and how they throw it about.
#pragma once

#include <vector>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class Rigidbody;

/// In the order of the liquids' layers.
enum class LiquidForceType { ThinMud, MediumMud, ThickMud, MuddyWater, ClearWater };

struct LiquidForce {
    LiquidForceType type = LiquidForceType::ThickMud;
    float randomDirectionChange = 0.25f;  ///< Scales the random kick.
    float constantForce = 1500;           ///< Scales the drag.
    float bodyMultiplier = 1.75f;         ///< A submerged wheel counts as this much deeper.
    float minBodyVelocity = 0;            ///< No force at or below this speed, m/s.
};

/// Drags on each wheel in proportion to its speed and the square of its depth.
class LiquidForceManager : public Singleton<LiquidForceManager> {
public:
    struct Wader {
        Rigidbody& body;  ///< That carries the wheel.
        float massScale;  ///< Of that body's joint.
        Vector3 position;
        float radius;
        float width;
    };

    std::vector<LiquidForce> liquids;
    LiquidForce currentLiquidForce;
    float upForceMultiplier = 0.1f;  ///< The share of the force's vertical part that acts.

    void AddLiquidForce(const Wader& wheel, float depth) const;
    void AddLiquidForceSubmerged(const Wader& wheel, float depth) const;
    /// Takes the last of `liquids` for this layer; any layer but a liquid's counts as thick mud.
    void SetCurrentLiquidForce(int layer);
};

/// Each factor goes with a speed in m/s: the tread's or the vehicle's.
class LiquidSplatter : public Singleton<LiquidSplatter> {
public:
    float tireMudDirectionFactor = 1;        ///< Upwards.
    float vehicleMudDirectionFactor = 0.7f;  ///< Outwards.
    float tireSpeedMultiplier = 0.4f;
    float vehicleSpeedMultiplier = 0.4f;
    float sizeMultiplier = 0.012f;
    float maxSpeed = 7;        ///< m/s.
    int particleDelayMax = 1;  ///< Frames between two bursts, of dust too.
    int mudEmitNumber = 1;     ///< Particles in a burst.
};

}  // namespace quib
