/// Dents a vehicle's meshes where it is hit hard, and lets the dents spring back.
#pragma once

#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/random.h"
#include "platform/scene/component.h"

namespace quib {

class MeshCollider;
class MeshRenderer;

class CarDamage : public Component {
public:
    /// If set, it takes the shape of the mesh on its own node, dents and all.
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

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Panel {
        Handle<MeshRenderer> renderer;
        std::vector<Vector3> restPositions;
    };

    void Dent(const Panel& panel, const Collision& collision, Vector3 push);
    void Finish(const Panel& panel);

    std::vector<Panel> panels;
    bool sleep = true;  ///< Nothing is springing back.
    Random noise{1};
};

}  // namespace quib
