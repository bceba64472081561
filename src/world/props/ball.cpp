/*
 * After the level has loaded, a ball rolls under physics until a touch starts its countdown, and
 * Update then puts it back at startingPos. Two balls can exist: the world's own, which registers
 * itself with SpawnBall, and a room object that SpawnNetworkBall creates where the first one lies.
 * SpawnBall hides one when it brings in the other and hands startingPos from the first to the
 * second, so that both return to the same place.
 */
#include "world/props/ball.h"

#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/scene.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr float kGroundProbe = 2.5f;
// Ground counts as a touch too, so a ball that bounces restarts its countdown with each landing.
constexpr LayerMask kTouchLayers =
    MaskOf(Layer::Ground, Layer::TruckAxle, Layer::TruckBody, Layer::Wheel, Layer::Ball,
           Layer::RemoteBody, Layer::RemoteAxle);

}  // namespace

void BouncyBall::Awake() {
    startingPos = GetNode().LocalPosition();
    body = GetComponent<Rigidbody>();
    body->SetKinematic(true);
    body->useGravity = false;
}

void BouncyBall::Start() {
    if (const auto spawner = SpawnBall::Instance(); spawner && !isNetworkBall)
        spawner->singlePlayerBall = GetNode();
    StartRoutine(WaitForLevel());
}

// Awake leaves the body kinematic and without gravity, and this routine releases it once the level
// is loaded, or the ball could drop before there is ground beneath it.
Routine BouncyBall::WaitForLevel() {
    co_await NextFrame();
    co_await Until(SetupLevel::IsLoaded);
    co_await NextFrame();
    body->SetKinematic(false);
    co_await NextFrame();
    body->useGravity = true;
    if (!isNetworkBall && Realtime::InRoom()) GetNode().SetActive(false);
}

void BouncyBall::FixedUpdate() {
    if (body->IsSleeping()) return;
    // The ray starts at the node's position, inside the ball, so kGroundProbe has to exceed the
    // distance from there to the surface.
    const bool isOnGround =
        Physics::Raycast(GetNode().Position(), -kUp, kGroundProbe, mask).has_value();
    body->drag = isOnGround ? 0.4f : 0;
    body->angularDrag = isOnGround ? 0.4f : 0.05f;
}

void BouncyBall::Update() {
    if (!isBallActive) return;
    countdown -= Time::Delta();
    if (countdown >= 0) return;
    isBallActive = false;
    MoveBall();
}

void BouncyBall::OnCollisionEnter(const Collision& collision) {
    Node& other = collision.other.GetNode();
    if (!HasLayer(kTouchLayers, other.GetLayer())) return;
    isBallActive = true;
    // Each touch starts the full wait again: with 25 seconds, touches at 0 and 20 send the ball
    // back at 45.
    countdown = secondsBeforeReset;
    if (!isNetworkBall) return;
    // The ground has no owner to pass on, so a ball that merely lands stays with the player who
    // has it.
    const auto toucher = other.Root().GetComponent<NetworkView>(),
               own = GetComponent<NetworkView>();
    if (toucher && toucher->OwnerActor() != own->OwnerActor())
        own->TransferOwnership(toucher->OwnerActor());
}

void BouncyBall::MoveBall() {
    GetNode().SetLocalPosition(startingPos);
    // Without this the ball would carry its old motion on from the starting place.
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
}

Handle<BouncyBall> SpawnBall::NetworkBall() {
    for (const Handle<BouncyBall>& ball : Scenes::FindAll<BouncyBall>(Search::All)) {
        if (ball->isNetworkBall) return ball;
    }
    return {};
}

void SpawnBall::SpawnNetworkBall() {
    if (!singlePlayerBall) return;
    singlePlayerBall->SetActive(false);
    const Handle<Node> shared = Realtime::InstantiateRoomObject(
        ballResource, singlePlayerBall->Position(), singlePlayerBall->Rotation());
    // The room object wakes where the other ball had rolled to, and that would otherwise be the
    // place it returns to.
    if (shared)
        shared->GetComponent<BouncyBall>()->startingPos =
            singlePlayerBall->GetComponent<BouncyBall>()->startingPos;
}

void SpawnBall::MoveNetworkBall() {
    After(1, [this] {
        const Handle<BouncyBall> shared = NetworkBall();
        if (!shared || !singlePlayerBall) return;
        // Every player learns the new place, as any of them may own the ball when it is due back.
        const Vector3 place = singlePlayerBall->GetComponent<BouncyBall>()->startingPos;
        const Vector3 old = std::exchange(shared->startingPos, place);
        if (!Realtime::IsMasterClient()) return;
        Log::Error("MoveNetworkBall ({}, {}, {}) ({}, {}, {})", old.x, old.y, old.z, place.x,
                   place.y, place.z);
        // Ownership comes first, so that the master moves the ball as its owner.
        shared->GetComponent<NetworkView>()->TransferOwnership(Realtime::LocalActor());
        shared->MoveBall();
    });
}

void SpawnBall::ShowSinglePlayerBall() {
    // A room that was left in a hurry may have left more than one behind.
    for (const Handle<BouncyBall>& ball : Scenes::FindAll<BouncyBall>(Search::All)) {
        if (ball->isNetworkBall) ball->GetNode().Destroy();
    }
    if (singlePlayerBall) singlePlayerBall->SetActive(true);
}

void SpawnBall::DestroyNetworkBall() {
    if (const Handle<BouncyBall> shared = NetworkBall(); shared && Realtime::IsMasterClient())
        Realtime::Destroy(shared->GetNode());
}

}  // namespace quib
