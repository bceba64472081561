/*
 * Builds a chain of jointed balls from this node to the target and gives their positions to the
 * cable in each update. BuildRope fills the joints list in order, because MakeSegment names a ball
 * by the list's length and hangs it from the last entry. DestroyRope empties the list, which
 * Update takes as leave to build anew.
 */
#include "world/cable/rope_script.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/cable/procedural_cable_physics.h"

namespace quib {

void RopeScript::Awake() {
    GetComponent<Rigidbody>()->SetKinematic(true);
    BuildRope();
}

void RopeScript::Update() {
    if (joints.empty() && Input::WasKeyPressed("r")) BuildRope();
    if (Input::WasKeyPressed("d")) DestroyRope();

    std::vector<Vector3>& points = proceduralCablePhysics->segmentPoints;
    points.resize(joints.size());
    std::ranges::transform(joints, points.begin(), &Node::Position);
}

void RopeScript::BuildRope() {
    const Vector3 start = GetNode().Position(), span = target->Position() - start;
    // At least two points keep the divisor below from being zero. A span of 5 m at resolution 2
    // gives 10 points, 9 gaps and a last ball right at the target.
    const int segments = std::max(2, static_cast<int>(Length(span) * resolution));
    const Vector3 separation = span / (segments - 1.0f);
    joints = {GetNode()};
    for (int n = 1; n < segments; ++n) {
        const Vector3 position = start + separation * static_cast<float>(n);
        joints.emplace_back(MakeSegment(position, n + 1 < segments ? separation : kZero));
    }
    targetJoint = Hang(*target, *joints.back());
}

void RopeScript::DestroyRope() {
    if (targetJoint) targetJoint->Destroy();
    // Entry 0 is this node, which must outlive the rope.
    for (size_t n = 1; n < joints.size(); ++n) {
        if (joints[n]) joints[n]->Destroy();
    }
    joints.clear();
}

Node& RopeScript::MakeSegment(Vector3 position, Vector3 toNext) {
    return Scenes::CreateNode(fmt::format("Joint_{}", joints.size()), [&](Node& segment) {
        segment.SetLayer(Layer::Ball);
        segment.SetPosition(position);
        auto& body = segment.AddComponent<Rigidbody>();
        body.drag = ropeDrag;
        body.SetMass(ropeMass);
        segment.AddComponent<SphereCollider>().SetRadius(ropeColRadius);
        // The second sphere sits where the next ball goes; the last ball has none to reach for.
        if (toNext != kZero) {
            segment.AddComponent<SphereCollider>().SetRadius(ropeColRadius).SetCenter(toNext);
        }
        Hang(segment, *joints.back());
    });
}

ConfigurableJoint& RopeScript::Hang(Node& node, const Node& from) const {
    return node.AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        joint.connectedBody = from.GetComponent<Rigidbody>();
        joint.axis = swingAxis;
        joint.angular = {JointAxis::Limited(lowTwistLimit, highTwistLimit),
                         JointAxis::Limited(-swing1Limit, swing1Limit), JointAxis::Free()};
    });
}

}  // namespace quib
