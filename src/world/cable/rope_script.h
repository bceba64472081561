/// A rope of jointed balls from the body on this node, which it holds still, to another body.
/// For trying ropes out, the key D takes it away and R strings it up again.
#pragma once

#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class ConfigurableJoint;
class ProceduralCablePhysics;

class RopeScript : public Component {
public:
    Handle<Node> target;  ///< The far end. It has a body.
    Handle<ProceduralCablePhysics> proceduralCablePhysics;
    float resolution = 2;        ///< Points per metre.
    float ropeDrag = 0.1f;       ///< The share of its speed that a ball loses per second.
    float ropeMass = 1;          ///< Of a ball, kg.
    float ropeColRadius = 0.1f;  ///< m.
    Vector3 swingAxis = kRight;  ///< What the joints twist about.
    float lowTwistLimit = -100;  ///< Degrees.
    float highTwistLimit = 100;
    float swing1Limit = 60;  ///< How far a joint bends to either side, degrees.

    /// Before the cable, which then shows this frame's points.
    int UpdateOrder() const override { return -1; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override { DestroyRope(); }

private:
    void BuildRope();
    void DestroyRope();
    Node& MakeSegment(Vector3 position, Vector3 toNext);
    ConfigurableJoint& Hang(Node& node, const Node& from) const;

    std::vector<Handle<Node>> joints;  ///< This node and then the balls; empty without a rope.
    Handle<ConfigurableJoint> targetJoint;
};

}  // namespace quib
