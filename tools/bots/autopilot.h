/// Drives the player's truck along a line with nothing but the gamepad. It looks ahead to steer,
/// slows for bends, picks the drivetrain for the job, and backs up or flips the truck when stuck.
#pragma once

#include <vector>

#include "content/objectives/course_plan.h"

namespace quib {

class Autopilot {
public:
    enum class Style {
        Race,   ///< High range and open differentials.
        Crawl,  ///< Low range and locks, at a running pace.
    };

    Autopilot(const Route& line, int laps, Style style);
    /// Lets go of the controls.
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;

    /// For the gate run that is on.
    static Autopilot ForCurrentRun();
    /// Straight from the truck to a place.
    static Autopilot Towards(Vector3 place);

    /// Call before every frame.
    void Drive();
    /// To the end of the line, m.
    float DistanceLeft() const;

private:
    struct Waypoint {
        Vector2 place;
        float speed = 0;  ///< m/s.
    };

    void PlanSpeeds();
    void ChooseDrivetrain();
    void Advance(Vector2 place);
    const Waypoint& Ahead(float distance) const;

    Style style;
    std::vector<Waypoint> waypoints;  ///< Evenly spaced, and on a little past the end.
    size_t nearest = 0;
    float stuckSeconds = 0;  ///< Since the truck last got on.
    size_t crawlUntil = 0;   ///< A racer who got stuck crawls on in low range and locked to here.
};

}  // namespace quib
