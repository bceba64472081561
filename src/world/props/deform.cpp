/*
 * Collisions and calls to Deform1 push the vertices of a mesh, and Deform::Update can ease them
 * back. Adopt has to run first: it gives the renderer its own mesh and records the original
 * positions, against which limits and springing back are measured. After any change to the
 * vertices, Finish rebuilds the normals and, if asked, the collider. Deform works on its own
 * node's mesh, while DeformChildren picks the marked children near each contact.
 */
#include "world/props/deform.h"

#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {

// The node needs a MeshRenderer that already has a mesh. Without the copy, a dent would show on
// whatever else shares that mesh.
Dentable::Part Dentable::Adopt(const Node& node) {
    const Handle<MeshRenderer> renderer = node.GetComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(renderer->mesh->Data());
    return {renderer, renderer->mesh->Data().Positions()};
}

bool Dentable::Dents(const Collision& collision) const {
    return onContact && Length(collision.relativeVelocity) >= minForce;
}

// A side without a rigidbody counts as 0, so a 1500 kg body against a fixed wall gives 1500. With
// no body on either side the mass is 1, which leaves the speed as the push.
float Dentable::UsedMass(const Collision& collision) const {
    const Handle<Rigidbody> own = GetComponent<Rigidbody>(),
                            other = collision.other.AttachedRigidbody();
    return own || other ? std::max(own ? own->Mass() : 0, other ? other->Mass() : 0) : 1;
}

void Dentable::Dent(const Part& part, const Collision& collision, Vector3 point,
                    float power) const {
    const Vector3 middle = GetNode().InverseTransformPoint(point);
    const Vector3 push =
        TransformVector(GetNode().WorldToLocal(), collision.relativeVelocity * UsedMass(collision));
    std::vector<Vertex>& vertices = part.renderer->mesh->Edit().vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector3& position = vertices[i].position;
        const float outwards = Distance(position, middle) / deformRadius;
        if (outwards >= 1) continue;
        // Vertices at one place draw the same numbers, or the mesh would tear along its sharp
        // edges.
        Random random(RoundToInt(Dot(part.permaVerts[i], {7919, 104'729, 1299})) +
                      Time::FrameCount());
        // The second value is a floor. With multiplier 0.1, radius 1, power 2 and maxDeformPerHit
        // 0.2, a vertex 0.5 away gets 0.075, but one 0.9 away gets 0.04 instead of 0.019.
        const float strength = std::max((1 - std::pow(outwards, power)) * multiplier,
                                        std::pow(maxDeformPerHit, power));
        position += push * (strength + random.Range(0, randomFactor));
        // The push is speed times mass, so a heavy hit goes far past the limit: 1000 kg at 2 m/s
        // and strength 0.05 would move a vertex 100 units. Measuring from the original position
        // also keeps repeated hits from adding up.
        if (const Vector3 offset = position - part.permaVerts[i];
            maxDeform > 0 && Length(offset) > maxDeform) {
            position = part.permaVerts[i] +
                       Normalize(offset) * (maxDeform + random.Range(0, randomFactor));
        }
    }
}

void Dentable::Finish(const Part& part, bool shouldUpdateCollider) const {
    MeshData& data = part.renderer->mesh->Edit();
    data.RecalculateNormals();
    const Handle<MeshCollider> collider = GetComponent<MeshCollider>();
    if (!shouldUpdateCollider || !collider) return;
    // A moving body needs a convex shape, so only a collider without a rigidbody gets the exact
    // surface.
    const auto form =
        collider->AttachedRigidbody() ? CollisionMesh::Form::Hull : CollisionMesh::Form::Surface;
    collider->SetMesh(std::make_shared<CollisionMesh>(data.Positions(), data.indices, form));
}

void Deform::OnCollisionEnter(const Collision& collision) {
    // A collision may come before Start has adopted the mesh.
    if (!Dents(collision) || !part.renderer) return;
    sleep = false;
    for (const ContactPoint& contact : collision.contacts) Dent(part, collision, contact.point, 1);
    Finish(part, updateCollider);
}

void Deform::Deform1(Vector3 point, Vector3 direction) {
    if (!onCall || Length(direction) < minForce) return;
    sleep = false;
    const Vector3 middle = GetNode().InverseTransformPoint(point);
    const Vector3 push = TransformVector(GetNode().WorldToLocal(), direction) * multiplier;
    std::vector<Vertex>& vertices = part.renderer->mesh->Edit().vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vector3& position = vertices[i].position;
        if (Distance(position, middle) > deformRadius) continue;
        position += push * (1 - Distance(position, middle) / deformRadius);
        // This limits the distance from the original position, not the step: with 0.2, a vertex
        // pushed 0.5 away ends 0.2 away, however many calls there are. maxDeform plays no part
        // here.
        if (maxDeformPerHit > 0)
            position = MoveTowards(part.permaVerts[i], position, maxDeformPerHit);
    }
    Finish(part, updateCollider);
}

void Deform::Update() {
    if (sleep || bounceBackSpeed <= 0) return;
    // Assumes that all is settled, until one vertex at bounceBackSleepCap or beyond clears it for
    // another frame.
    sleep = true;
    std::vector<Vertex>& vertices = part.renderer->mesh->Edit().vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Covers a share of what is left: at speed 2 and 0.02 s, 4% per frame, so the return slows
        // as it nears the end.
        vertices[i].position =
            Lerp(vertices[i].position, part.permaVerts[i], Time::Delta() * bounceBackSpeed);
        sleep &= Distance(vertices[i].position, part.permaVerts[i]) < bounceBackSleepCap;
    }
    Finish(part, updateColliderOnBounce);
}

void DeformChildren::Start() {
    for (const Handle<DeformChild>& child : GetNode().GetComponentsInChildren<DeformChild>()) {
        children.push_back(Adopt(child->GetNode()));
    }
}

void DeformChildren::OnCollisionEnter(const Collision& collision) {
    if (!Dents(collision)) return;
    for (const ContactPoint& contact : collision.contacts) {
        for (const Part& child : children) {
            // Spares the walk through every vertex of children that the dent can't reach.
            if (!child.renderer->WorldBounds().Intersects(
                    Bounds::Around(contact.point, Vector3(deformRadius))))
                continue;
            Dent(child, collision, contact.point, 2);
            Finish(child, updateCollider);
        }
    }
}

}  // namespace quib
