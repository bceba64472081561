/// Dents a vehicle's meshes where it is hit hard, and lets the dents spring back.
///
/// A blow is taken in the vehicle's own frame and pushes every vertex near a contact point, in
/// the drawn meshes and in the collider's own copy of its mesh alike, so that the truck is as
/// dented as it looks. A body panel that the model tilts turns the push with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/random.h"
#include "platform/scene/component.h"

namespace quib {

class CollisionMesh;
class MeshCollider;
class MeshRenderer;
struct Collision;

class CarDamage : public Component {
public:
    /// If set, its mesh is copied at the start and dented along with the drawn ones.
    Handle<MeshCollider> meshCollider;
    float minForce = 5;                 ///< The least speed into the obstacle that dents, m/s.
    float multiplier = 0.1f;            ///< Decimetres of dent per m/s.
    float YforceDamp = 1;               ///< How far blows from above and below are ignored, 0..1.
    float deformRadius = 0.5f;          ///< m.
    float deformNoise = 0.005f;         ///< m.
    float maxDeform = 0.5f;             ///< m.
    float bounceBackSpeed = 2;          ///< The share of a dent that goes per second.
    float bounceBackSleepCap = 0.002f;  ///< A dent shallower than this stays, m.
    bool repair = false;                ///< Go on springing back, however little is left.
    /// Scales the push; 0 for the cosine of the body panel's turn about the vertical.
    float sign = 1;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// One mesh's vertices as they are now and as they were made, in its node's frame.
    struct Panel {
        Handle<MeshRenderer> renderer;  ///< Unless it is the collider's copy.
        std::vector<Vector3> restPositions;
        bool isCollider = false;
    };

    void FindBodyTurn();
    /// Hands each vertex of the panel over with its undented place.
    void ForEachPosition(const Panel& panel, const std::function<void(Vector3&, Vector3)>& visit);
    void Dent(const Panel& panel, const Collision& collision, Vector3 push);
    /// Moves the vertices back by a frame's worth; true once none is left out of place.
    bool SpringBack(const Panel& panel);
    void Finish(const Panel& panel);
    /// Whether its mesh is still there.
    bool IsThere(const Panel& panel) const;

    std::vector<Panel> panels;
    std::vector<Vector3> colliderPositions;  ///< The collider's copy, dented.
    std::vector<uint32_t> colliderIndices;   ///< Of that copy's triangles.
    bool isColliderHull = true;
    Quaternion rot = kIdentity;  ///< The body panel's tilt, applied to each push.
    bool sleep = true;           ///< Nothing is springing back.
    Random noise{1};
};

}  // namespace quib
