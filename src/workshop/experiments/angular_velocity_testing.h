/// Has one body repeat another's spin some steps later, as a copy does across a slow network.
#pragma once

#include <queue>

#include "platform/physics/rigidbody.h"

namespace quib {

class AngularVelocityTesting : public Component {
public:
    Handle<Rigidbody> localRB;
    Handle<Rigidbody> remoteRB;
    size_t lagFrames = 10;  ///< Steps.

    /// Pushes the local body about a random axis.
    void AddTorque();

    void Start() override;
    void FixedUpdate() override;

private:
    struct Sample {
        Quaternion rotation;
        Vector3 angularVelocity;
    };

    std::queue<Sample> underWay;
};

}  // namespace quib
