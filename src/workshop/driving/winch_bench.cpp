// Two experiments with ropes: a body that is hauled after the mouse, and a search for the way over
// an obstacle.
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

/// Pulls its body towards a point that follows the mouse, until it closes in at a set speed.
class WinchTesting : public Component {
public:
    // Update moves it in each frame and FixedUpdate reads it in each physics step, so it must be
    // set before either runs.
    Handle<Node> winchPoint;
    float previousDistance = 3;  ///< The rope's length, m.

    void Update() override {
        constexpr float kDepth = 10;
        // Without a touch the point stays where it was last put, and the body goes on being pulled
        // there.
        if (Input::Touches().empty()) return;
        const Camera& camera = *Camera::Main();
        const Ray ray = camera.ScreenPointToRay(Input::MousePosition());
        // Dividing by the cosine keeps the point on a flat plane 10 ahead of the camera instead of
        // on a sphere: a ray 60 degrees off the axis has to run 20 to reach it.
        winchPoint->SetPosition(ray.At(kDepth / Dot(ray.direction, camera.GetNode().Forward())));
    }

    void FixedUpdate() override {
        constexpr float kClosingSpeed = 10;
        Rigidbody& body = *GetComponent<Rigidbody>();
        const Vector3 rope = winchPoint->Position() - GetNode().Position();
        // Never below 1, so the pull does not die away within the rope's length. At 8 m the factor
        // is 8 - 3 = 5, and at 3.5 m it is 1, not 0.5.
        const float stretch = std::max(Length(rope) - previousDistance, 1.0f);
        // Only the speed along the rope counts: 10 at rest, 0 at the set speed, and negative
        // beyond it, which turns the pull into a brake.
        const float shortfall = kClosingSpeed - Dot(body.Velocity(), Normalize(rope));
        // Multiplying by the mass gives a heavy body the same acceleration as a light one.
        body.AddForceAtPosition(Normalize(rope) * body.Mass() * shortfall * stretch,
                                GetNode().Position());
    }
};

/// Climbs by metres until it sees past what hides the anchor, then rolls a ball back onto the edge.
class RopeWrapping : public Component {
public:
    Handle<Node> anchor;
    Handle<LineRenderer> rope;
    // Only colliders on this layer count as obstacles, which is why the builder puts the wall on
    // it.
    LayerMask mask = MaskOf(Layer::Ground);

    // The line is rebuilt in each frame with two points, or three while something blocks the way.
    void Update() override {
        const Vector3 start = GetNode().Position();
        rope->points = {start, anchor->Position()};
        if (const std::optional<Vector3> edge = FindEdge(start)) {
            rope->points.insert(rope->points.begin() + 1, *edge);
        }
    }

private:
    static constexpr int kRays = 10;
    static constexpr float kReach = 10;

    // Sends parallel rays from ever higher starts, 1 m apart, and keeps the last hit before the
    // first miss. For the bench's wall, 2.5 high, the rays meet it at about 0.7 and 1.7, and the
    // third passes over at 2.7. A clear first ray means that no edge is needed.
    std::optional<Vector3> FindEdge(Vector3 start) const {
        const Vector3 towards = Normalize(anchor->Position() - start);
        std::optional<Vector3> highest;
        for (float height = 0; height < kRays; ++height) {
            const auto hit = Physics::Raycast(start + kUp * height, towards, kReach, mask);
            if (!hit) break;
            highest = hit->point;
        }
        if (!highest) return std::nullopt;
        // A ball dropped from 10 above the last hit finds the true top, which the rays know only
        // to the metre. If it meets nothing, the last hit has to do.
        const auto edge = Physics::SphereCast(*highest + kUp * kReach, 0.5f, -kUp, 50, mask);
        return edge ? edge->point : highest;
    }
};

Node& AddCube(Node& scene, const char* name, Vector3 position, Vector3 size, uint32_t color) {
    Node& node = scene.AddChild(name, position);
    MeshRenderer::Add(node, Box(size, 0.04f).Paint(Color::Hex(color)).ToMesh(),
                      Material::Make("lit"));
    return node;
}

void BuildWinchBench(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 200);
    scene.AddChild("Camera", {0, 4, -10}, Euler(8, 0, 0)).AddComponent<Camera>();

    constexpr Vector3 kWallSize{1, 2.5f, 4};
    // Raised by half its height, so that it stands on the ground.
    Node& wall = AddCube(scene, "Wall", kUp * kWallSize.y / 2.0f, kWallSize, 0x8f8b86);
    wall.SetLayer(Layer::Ground);
    wall.AddComponent<BoxCollider>().SetSize(kWallSize);

    Node& point = AddCube(scene, "Winch point", {4, 1, 0}, Vector3(0.25f), 0xe0412e);
    Node& load = AddCube(scene, "Load", {-4, 0.5f, 0}, kOne, 0x3f7fc4);
    load.AddComponent<BoxCollider>();
    load.AddComponent<Rigidbody>().SetMass(100);
    // Both components share this point: one moves it, and the other runs its line to it.
    load.AddComponent<WinchTesting>().winchPoint = point;
    RopeWrapping& wrapping = load.AddComponent<RopeWrapping>();
    wrapping.anchor = point;
    wrapping.rope = load.AddComponent<LineRenderer>();
    wrapping.rope->materials = {Material::Make("lit")};
}

const WorkshopScene kScene("winch-bench", "A load on a rope that follows the mouse",
                           BuildWinchBench);

}  // namespace
}  // namespace quib
