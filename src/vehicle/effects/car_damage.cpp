#include "vehicle/effects/car_damage.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace quib {

void CarDamage::Start() {
    for (const auto& renderer : GetNode().GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh || renderer->GetNode().GetLayer() == Layer::Wheel) continue;
        // Other vehicles of this model share the mesh.
        renderer->mesh = std::make_shared<Mesh>(renderer->mesh->Data());
        panels.push_back({renderer, renderer->mesh->Data().Positions()});
    }
}

void CarDamage::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const Vector3 normal = collision.contacts.front().normal;
    const Vector3 blow =
        collision.relativeVelocity * (1 - std::abs(Dot(GetNode().Up(), normal)) * YforceDamp);
    if (std::abs(Dot(blow, normal)) < minForce) return;
    sleep = false;
    for (const Panel& panel : panels) {
        if (panel.renderer) Dent(panel, collision, blow * multiplier * 0.1f);
    }
}

void CarDamage::Dent(const Panel& panel, const Collision& collision, Vector3 push) {
    const Node& node = panel.renderer->GetNode();
    const Vector3 localPush = node.InverseTransformDirection(push);
    std::vector<Vertex>& vertices = panel.renderer->mesh->Edit().vertices;
    for (const ContactPoint& contact : collision.contacts) {
        const Vector3 centre = node.InverseTransformPoint(contact.point);
        for (size_t i = 0; i < vertices.size(); ++i) {
            Vector3& position = vertices[i].position;
            const float nearness = 1 - Distance(position, centre) / deformRadius;
            if (nearness <= 0) continue;
            const Vector3 moved =
                position + localPush * nearness + noise.OnUnitSphere() * deformNoise;
            position = MoveTowards(panel.restPositions[i], moved, maxDeform);
        }
    }
    Finish(panel);
}

void CarDamage::Update() {
    if (sleep && !repair) return;
    sleep = true;
    for (const Panel& panel : panels) {
        if (!panel.renderer) continue;
        std::vector<Vertex>& vertices = panel.renderer->mesh->Edit().vertices;
        for (size_t i = 0; i < vertices.size(); ++i) {
            Vector3& position = vertices[i].position;
            position = Lerp(position, panel.restPositions[i], Time::Delta() * bounceBackSpeed);
            sleep &= Distance(position, panel.restPositions[i]) <= bounceBackSleepCap;
        }
        Finish(panel);
    }
}

void CarDamage::Finish(const Panel& panel) {
    MeshData& data = panel.renderer->mesh->Edit();
    data.RecalculateNormals();
    if (meshCollider && &meshCollider->GetNode() == &panel.renderer->GetNode()) {
        meshCollider->SetMesh(std::make_shared<CollisionMesh>(data.Positions(), data.indices,
                                                              CollisionMesh::Form::Hull));
    }
}

}  // namespace quib
