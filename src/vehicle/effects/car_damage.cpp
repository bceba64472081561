/*
 * Pushes mesh vertices near a hard hit out of place, then eases them back frame by frame. Start
 * gives each drawn mesh a copy of its own and records the undented positions, which both denting
 * and springing back measure against. A collision wakes the component by clearing the sleep flag,
 * and Update sets it again once the panels are back within the cap. The collider is dented through
 * a separate list of points, from which its mesh is rebuilt after each change.
 */
#include "vehicle/effects/car_damage.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace quib {
namespace {

// Searches depth first and returns the first match, so a panel nested under an earlier child wins
// over a later sibling. The vehicle's own node is not tested.
Handle<Node> FindBodyPanel(const Node& vehicle) {
    for (const Handle<Node>& child : vehicle.Children()) {
        if (child->tag == "Body" || child->name == "Body" || child->name == "body") return child;
        if (Handle<Node> found = FindBodyPanel(*child)) return found;
    }
    return {};
}

}  // namespace

void CarDamage::Start() {
    if (std::abs(sign) > 1) sign = 1;
    FindBodyTurn();
    for (const auto& renderer : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh || renderer->GetNode().GetLayer() == Layer::Wheel) continue;
        // Other vehicles of this model share the mesh.
        renderer->mesh = std::make_shared<Mesh>(renderer->mesh->Data());
        // Rest positions are matched to vertices by index, so the mesh must keep its vertex count
        // and order from here on.
        panels.push_back({renderer, renderer->mesh->Data().Positions()});
    }
    if (const auto shape = meshCollider ? meshCollider->GetMesh() : nullptr) {
        colliderPositions.assign(shape->Points().begin(), shape->Points().end());
        colliderIndices.assign(shape->Indices().begin(), shape->Indices().end());
        isColliderHull = shape->IsHull();
        if (!colliderPositions.empty()) panels.push_back({{}, colliderPositions, true});
    }
}

void CarDamage::FindBodyTurn() {
    const Handle<Node> panel = FindBodyPanel(GetNode());
    if (!panel) return;
    const Vector3 turn = panel->LocalEulerAngles();
    // A panel turned by 180 degrees gives -1, which reverses the push.
    if (sign == 0) sign = std::cos(turn.y * kDegToRad);
    if (turn.x != 0) rot = AngleAxis(3 * turn.x, kRight);
}

void CarDamage::ForEachPosition(const Panel& panel,
                                const std::function<void(Vector3&, Vector3)>& visit) {
    if (panel.isCollider) {
        for (size_t i = 0; i < colliderPositions.size(); ++i)
            visit(colliderPositions[i], panel.restPositions[i]);
        return;
    }
    std::vector<Vertex>& vertices = panel.renderer->mesh->Edit().vertices;
    for (size_t i = 0; i < vertices.size(); ++i)
        visit(vertices[i].position, panel.restPositions[i]);
}

void CarDamage::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const Vector3 normal = collision.contacts.front().normal;
    // With YforceDamp at 1, a contact normal along the vehicle's up axis cancels the blow, and one
    // at 60 degrees to it halves the blow.
    const Vector3 blow =
        collision.relativeVelocity * (1 - std::abs(Dot(GetNode().Up(), normal)) * YforceDamp);
    // Only speed along the normal counts here, so a glancing scrape leaves no dent, but a blow
    // that passes pushes with its sideways part too.
    if (std::abs(Dot(blow, normal)) < minForce) return;
    sleep = false;
    // At the default settings, a level 10 m/s blow pushes by 10 * 0.1 * 0.1 = 0.1 m.
    const Vector3 push = rot * GetNode().InverseTransformDirection(blow) * multiplier * 0.1f * sign;
    for (const Panel& panel : panels) Dent(panel, collision, push);
}

void CarDamage::Dent(const Panel& panel, const Collision& collision, Vector3 push) {
    if (!IsThere(panel)) return;
    const Node& node = panel.isCollider ? meshCollider->GetNode() : panel.renderer->GetNode();
    for (const ContactPoint& contact : collision.contacts) {
        const Vector3 centre = node.InverseTransformPoint(contact.point);
        ForEachPosition(panel, [&](Vector3& position, Vector3 rest) {
            // The push fades linearly: with a radius of 0.5, a vertex 0.25 away takes half of it.
            const float nearness = 1 - Distance(position, centre) / deformRadius;
            if (nearness <= 0) return;
            const Vector3 moved = position + push * nearness + noise.OnUnitSphere() * deformNoise;
            // The limit is measured from the rest position, so repeated hits and several contacts
            // cannot add up beyond maxDeform.
            position = MoveTowards(rest, moved, maxDeform);
        });
    }
    Finish(panel);
}

void CarDamage::Update() {
    if (sleep && !repair) return;
    sleep = true;
    for (const Panel& panel : panels) {
        if (!IsThere(panel)) continue;
        // The compound assignment calls SpringBack even after another panel has cleared the flag,
        // so all panels move in the same frame.
        sleep &= SpringBack(panel);
        Finish(panel);
    }
}

bool CarDamage::SpringBack(const Panel& panel) {
    bool isBack = true;
    ForEachPosition(panel, [&](Vector3& position, Vector3 rest) {
        // Each frame removes a share of what is left, so the dent shrinks ever more slowly: at
        // speed 2, a 0.05 s frame takes 0.1 m to 0.09 m. The cap is what lets this end.
        position = Lerp(position, rest, Time::Delta() * bounceBackSpeed);
        isBack &= Distance(position, rest) <= bounceBackSleepCap;
    });
    return isBack;
}

bool CarDamage::IsThere(const Panel& panel) const {
    return panel.isCollider ? static_cast<bool>(meshCollider) : static_cast<bool>(panel.renderer);
}

void CarDamage::Finish(const Panel& panel) {
    if (!panel.isCollider) {
        panel.renderer->mesh->Edit().RecalculateNormals();
        return;
    }
    using enum CollisionMesh::Form;
    // Editing the points alone does not reach the collider, so it gets a new mesh in the form it
    // started with.
    meshCollider->SetMesh(std::make_shared<CollisionMesh>(colliderPositions, colliderIndices,
                                                          isColliderHull ? Hull : Surface));
}

}  // namespace quib
