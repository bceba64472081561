/// Makes the copies of a body follow its owner's.
///
/// A copy is simulated like any body. Each state that arrives is carried forward by its age, and
/// the copy's velocities are set so that it closes in on that; only one that is far off is put
/// there.
#pragma once

#include <vector>

#include "platform/net/network_view.h"

namespace quib {

class Rigidbody;

class NetRigidbodySync : public Component, public NetObservable {
public:
    struct Motion {
        Vector3 position;
        Quaternion rotation = kIdentity;
        Vector3 velocity;
        Vector3 angularVelocity;  ///< rad/s.

        Motion After(float seconds) const;
    };

    float velocityMultiplier = 1;         ///< The share of its distance that it closes per second.
    float angularVelocityMultiplier = 8;  ///< The same for its turn.
    bool shouldWrite = true;              ///< Without this it neither sends nor follows.

    /// Puts a copy, at rest, where it is to wait for its owner's first state.
    void SetStartingNetworkPositionAndRotation(Vector3 position, Quaternion rotation) {
        Snap({position, rotation});
    }
    void SteerTowards(const Motion& target);
    void OnNetSerializeView(NetStream& stream) override;

private:
    void Snap(const Motion& target);
};

/// On the world's shared ball.
class NetRigidbodyBallSync final : public NetRigidbodySync {};

/// On every truck. It also holds the copies still while their owner is being reset.
class NetRigidbodyViewSync final : public NetRigidbodySync {
public:
    void SetToKinematic() { SetKinematic(true); }
    void SetToNonKinematic() { SetKinematic(false); }

    void Awake() override;

private:
    void SetKinematic(bool isKinematic);
};

}  // namespace quib
