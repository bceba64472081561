/// The look of the courses. Races run through hoops, and challenges between flagged posts; both
/// begin at a hoop with a sign.
#pragma once

#include <memory>

#include "content/modeling/shape.h"
#include "content/objectives/course_plan.h"
#include "content/worlds/land/land.h"
#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace quib {

class CollisionMesh;
class GateObjective;
class SetupLevel;

class GateModels {
public:
    /// Gives the world its gate colours.
    explicit GateModels(SetupLevel& setup);

    Node& AddCourse(Node& parent, const Course& course, const Land& land) const;

private:
    void MakeHoop(GateObjective& gate) const;
    void MakePosts(GateObjective& gate) const;
    void AddSign(GateObjective& gate, int laps) const;
    void Show(Node& node, std::shared_ptr<Mesh> mesh) const;

    std::shared_ptr<Material> white;
    std::shared_ptr<Material> trim = Material::Make("lit");
    std::shared_ptr<Material> flat = Material::Make("unlit");
    std::shared_ptr<Mesh> hoop;
    std::shared_ptr<Mesh> finishHoop;
    std::shared_ptr<Mesh> posts;
    std::shared_ptr<Mesh> finishPosts;
    std::shared_ptr<const CollisionMesh> hoopTube;
};

/// A metre long, flat, and pointing along Z.
Shape ArrowShape();
/// Flat and pointing along Z, 1.5 units long, with a dark rim round a white face that a tint
/// colours. Seen from above.
Shape GuideArrowShape();
/// Points along Z, 2.9 units long, and reads as an arrow from behind too.
Shape RoundArrowShape();
/// Both are off until a run starts.
Node& AddNextGateArrow(Node& scene);
Node& AddStartFlags(Node& scene);

}  // namespace quib
