/// The big ball that lies about in each world. In a room the world's own is hidden, and one that
/// the master creates is shared by all; whoever touches that one takes it over.
#pragma once

#include <string>

#include "platform/layers.h"
#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class Rigidbody;

/// Goes back to where it began some time after it was last touched.
class BouncyBall : public Component {
public:
    float secondsBeforeReset = 25;
    LayerMask mask = MaskOf(Layer::Ground);  ///< What slows it.
    bool isNetworkBall = false;
    Vector3 startingPos;  ///< In its parent's frame; where it woke, unless set after that.

    void MoveBall();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine WaitForLevel();

    Handle<Rigidbody> body;
    bool isBallActive = false;
    float countdown = 0;  ///< Seconds until it goes back.
};

/// Switches between the two balls.
class SpawnBall : public Singleton<SpawnBall> {
public:
    std::string ballResource = "BallNetwork";
    Handle<Node> singlePlayerBall;  ///< Each world's ball puts itself here.

    void SpawnNetworkBall();
    void ShowSinglePlayerBall();
    /// After a second, the master brings the shared ball to the current world's place for it.
    void MoveNetworkBall();
    void DestroyNetworkBall();

private:
    /// Found in the scene, since a player may have become master after another created it.
    static Handle<BouncyBall> NetworkBall();
};

}  // namespace quib
