/// What there is to do in a world, from resources/courses. The catalogue's counts, the rewards and
/// the gates all come from here. docs/content.md explains the members.
#pragma once

#include <string>
#include <vector>

#include "content/worlds/world_plan.h"
#include "objectives/objective_type.h"
#include "online/realtime_patch.h"

namespace quib {

struct Course {
    struct Gate {
        Vector2 place;
        Vector2 direction;  ///< In which it is driven through.
    };

    ObjectiveType type;
    int number;  ///< Within its kind, from 1.
    int laps = 1;
    Route line;  ///< From the start through every gate; a loop for a race of laps.
    std::vector<Gate> gates;
};

class CoursePlan {
public:
    explicit CoursePlan(Description description) : description(std::move(description)) {}
    static CoursePlan Load(const std::string& world);

    int RaceCount() const { return static_cast<int>(description.Items("races").size()); }
    int ChallengeCount() const { return static_cast<int>(description.Items("challenges").size()); }
    int CollectableCount() const { return description["collectables"].Get<int>("count"); }
    int GoatCount() const { return description["goats"].Get<int>("count"); }
    LevelObjectiveValues Rewards() const;
    /// The races, and then the challenges.
    std::vector<Course> LayOut(const WorldPlan& world) const;

    const Description description;
};

}  // namespace quib
