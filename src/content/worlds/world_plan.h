/// A world's description, read and checked. Places are (x, z) in metres from the middle of the
/// world. docs/content.md explains the members.
#pragma once

#include <string>
#include <vector>

#include "content/description.h"
#include "vehicle/wheel/surfaces.h"

namespace quib {

/// A smooth line over the land: a trail, or the middle of a river.
struct Route {
    std::string name;
    float width = 7;  ///< m.
    bool isLoop = false;
    float current = 0;            ///< Of a water, from its first place towards its last, m/s.
    std::vector<Vector2> points;  ///< A few metres apart. A loop's last is its first.

    float Length() const;
    /// The place this far along it, m. Beyond the ends a loop goes round, and another route stays.
    Vector2 PointAt(float distance) const;
    Vector2 DirectionAt(float distance) const {
        return Normalize(PointAt(distance + 3) - PointAt(distance - 3));
    }
    /// From its edge; negative on it.
    float DistanceTo(Vector2 place) const;
    /// The velocity of a water's current, m/s. It fades out over as far again beyond the edge, as
    /// the shore is seldom where the line says.
    Vector2 CurrentAt(Vector2 place) const;
};

/// Something made for driving, on a clearing on or beside a trail.
struct Feature {
    enum class Kind { Mud, Jump, Climb, Crawl, Twist, Ball, Fence, Containers, Cannon, Cable };

    Kind kind = Kind::Mud;
    std::string name;
    Vector2 place;
    Vector2 direction;  ///< That of its trail.
    float radius = 10;  ///< m.
    float height = 0;   ///< Of a jump or a climb, or the depth of mud, m.

    /// A place as (to the right, ahead) from the feature's middle, and back.
    Vector2 ToLocal(Vector2 world) const;
    Vector2 ToWorld(Vector2 local) const;
};

struct PlantPlan {
    enum class Kind { Pine, Oak, Palm, Cactus, Snag, Bush };

    Kind kind = Kind::Pine;
    float perHectare = 10;
    Vector2 heights;  ///< Least and greatest, m.
    Color leaves;
    Color tips;  ///< Where the light, or the snow, lies on it.
    Color trunk;
};

struct WorldPlan {
    static constexpr float kHalfSize = 1024;

    /// The high ground between the trails.
    struct Relief {
        float height = 40;       ///< m.
        float wavelength = 260;  ///< m.
        float ridged = 0;        ///< 0 for round hills, 1 for crests.
        float stretch = 1;       ///< How much longer its forms run along Z than along X.
        float terrace = 0;       ///< The height of its steps, m; 0 for none.
        float setback = 70;      ///< How far from a trail it reaches its full height, m.
    };
    struct Palette {
        Color ground, patches, highGround, trail, rock, strata, shore, mud, shallows, depths, snow;
    };
    struct Sky {
        Color zenith, haze, sun, ambientSky, ambientEquator, ambientGround;
        float sunIntensity = 1;
        float cloudiness = 0.5f;
    };

    std::string name;
    std::string title;
    int seed = 0;
    int cost = 0;
    float swell = 20;       ///< The height of the long waves that the trails follow, m.
    float rimHeight = 170;  ///< Of the mountains around it, m.
    float snowLine = 1000;  ///< m.
    float grass = 1;        ///< How much of the open ground has tufts, 0..1.
    SurfaceType ground = SurfaceType::offroad;  ///< What the tyres find on open ground.
    float bouldersPerHectare = 3;
    Relief relief;
    Palette palette;
    Sky sky;
    std::vector<Route> trails;  ///< The first begins at the starting point.
    std::vector<Route> waters;  ///< All at height 0.
    std::vector<Feature> features;
    std::vector<PlantPlan> plants;

    WorldPlan(std::string name, const Description& world);
    static WorldPlan Load(const std::string& name);

    Vector2 StartPlace() const { return trails.front().points.front(); }
    /// Degrees.
    float StartHeading() const;
    /// Fails at `name` when there is none.
    const Route& TrailNamed(const Description& name) const;
};

/// The yaw that faces this way, degrees.
float HeadingOf(Vector2 direction);
float DistanceToSegment(Vector2 place, Vector2 from, Vector2 to);

}  // namespace quib
