/// Meshes that dent where they are hit. A dent follows the impact, grows with the heavier of the
/// two bodies, and never takes a vertex far from where it began. Distances are in the node's frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class MeshRenderer;

/// The settings and the workings that both kinds share.
class Dentable : public Component {
public:
    float minForce = 1;           ///< The least speed that dents, m/s.
    float multiplier = 0.1f;      ///< The strength of a dent at its middle.
    float randomFactor = 0.025f;  ///< Up to this much is added at random.
    float deformRadius = 1;
    float maxDeformPerHit =
        0;                   ///< In a collision, the least strength; in a call, the most distance.
    float maxDeform = 0.4f;  ///< From where a vertex began; 0 for no limit.
    bool onContact = true;
    bool updateCollider = false;  ///< Gives the dented mesh to the node's mesh collider.

protected:
    struct Part {
        Handle<MeshRenderer> renderer;
        std::vector<Vector3> permaVerts;  ///< Where its vertices began.
    };

    /// Gives the node's renderer a mesh of its own.
    static Part Adopt(const Node& node);
    bool Dents(const Collision& collision) const;
    /// With `power` 2 the strength falls off with the squared distance.
    void Dent(const Part& part, const Collision& collision, Vector3 point, float power) const;
    void Finish(const Part& part, bool shouldUpdateCollider) const;

private:
    float UsedMass(const Collision& collision) const;
};

/// Dents its own node's mesh, which may spring back.
class Deform : public Dentable {
public:
    float bounceBackSpeed = 0;          ///< Per second; 0 keeps the dents.
    float bounceBackSleepCap = 0.001f;  ///< Springing back ends this near.
    bool onCall = true;
    bool updateColliderOnBounce = false;

    /// Both in the world.
    void Deform1(Vector3 point, Vector3 direction);

    void Start() override { part = Adopt(GetNode()); }
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Part part;
    bool sleep = true;
};

/// Marks a part that the DeformChildren above it dents. It must have that node's frame.
class DeformChild : public Component {};

class DeformChildren : public Dentable {
public:
    DeformChildren() { maxDeformPerHit = 0.2f; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    std::vector<Part> children;
};

}  // namespace quib
