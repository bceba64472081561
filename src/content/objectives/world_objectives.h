/// A world's courses, coins and goats: placed on a worker thread, and then built as nodes.
#pragma once

#include <functional>
#include <vector>

#include "content/objectives/course_plan.h"
#include "content/worlds/land/land.h"
#include "platform/scene/node.h"

namespace quib {

class GridBaker;
class SetupLevel;

class WorldObjectives {
public:
    /// Nearer than this, two goats would fight over the one that moves.
    static constexpr float kGoatSpacing = 101;

    std::vector<Course> courses;
    std::vector<Vector2> coins;
    std::vector<Vector2> goats;

    WorldObjectives() = default;
    /// `isClear` says that no tree or boulder stands near a place.
    WorldObjectives(const Land& land, const CoursePlan& plan,
                    const std::function<bool(Vector2)>& isClear);

    void Build(Node& scene, const Land& land, SetupLevel& setup, const GridBaker& cells) const;
};

}  // namespace quib
