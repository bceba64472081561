/*
 * One goat model serves whichever goat claimed it last. SetToSlave moves it there and releases the
 * previous goat, and Update turns its head to the truck. TriggerHit sets isDying and frees the
 * limbs, Kill runs the spiral, and ResetRigidbodies puts the limbs back and clears the flag. While
 * isDying is set, claims and further hits are refused and a move to the jail waits.
 */
#include "objectives/pickups/goat_master.h"

#include "objectives/pickups/goat.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kLift = 10;            // On each limb for one step, N.
constexpr float kSpiralHeight = 2.5f;  // m.

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices.at(Random::Shared().RangeInt(0, static_cast<int>(choices.size())));
}

}  // namespace

void GoatGet::Init() const {
    mat->Set("_MainTex", AnyOf(textures));
}

void GoatMaster::Awake() {
    // The rest poses are relative to each limb's parent, so they hold wherever the master stands
    // later.
    for (const Handle<Rigidbody>& body : GetNode().GetComponentsInChildren<Rigidbody>()) {
        limbs.push_back({body, body->GetNode().LocalPosition(), body->GetNode().LocalRotation()});
    }
}

void GoatMaster::Update() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (isDying || !truck) return;
    head->SetRotation(LookRotation(truck->GetNode().Position() - head->Position()));
}

bool GoatMaster::SetToSlave(Goat& slave) {
    if (isDying) return false;
    if (currentSlave && currentSlave != slave) currentSlave->RemoveMaster();
    currentSlave = slave;
    StandAt(slave.GetNode());
    return true;
}

void GoatMaster::Leave(const Goat& slave) {
    // A goat that has lost the master to another must not hide it.
    if (currentSlave.Get() == &slave) GetNode().SetActive(false);
}

void GoatMaster::GoToJail(Node& jail) {
    // The jail is stored even while the master is dying, because Kill reads it at its end.
    home = jail;
    if (!isDying) StandAt(jail);
}

void GoatMaster::StandAt(const Node& place) {
    GetNode().SetPose(place.Position(), place.Rotation());
    GetNode().SetActive(true);
}

std::shared_ptr<const AudioClip> GoatMaster::GetAudioClip() const {
    return AnyOf(sounds);
}

void GoatMaster::TriggerHit(const Collider& truck) {
    if (isDying || !GetNode().IsActiveInHierarchy()) return;
    isDying = true;
    const Handle<Rigidbody> striker = truck.AttachedRigidbody();
    for (const Limb& limb : limbs) {
        // A kinematic body ignores velocity and force, so each limb is released first.
        limb.body->SetKinematic(false);
        if (striker) limb.body->SetVelocity(striker->Velocity());
        limb.body->AddForce(kUp * kLift);
    }
    StartRoutine(Kill());
}

Routine GoatMaster::Kill() {
    spiral->GetComponent<GoatGet>()->Init();
    spiral->SetPosition(GetNode().Position() + kUp * kSpiralHeight);
    spiral->SetActive(true);
    for (float left = timeTillDeath; left > 0; left -= Time::Delta()) {
        if (const Handle<Camera> camera = Camera::Main())
            spiral->LookAt(camera->GetNode().Position());
        co_await NextFrame();
    }
    spiral->SetActive(false);
    // This also clears isDying, so the master can be claimed again. It comes before the node is
    // shown in the jail or hidden, so the goat appears whole next time.
    ResetRigidbodies();
    home ? StandAt(*home) : GetNode().SetActive(false);
}

void GoatMaster::ResetRigidbodies() {
    for (const Limb& limb : limbs) {
        limb.body->SetKinematic(true);
        limb.body->GetNode().SetLocalPose(limb.position, limb.rotation);
    }
    isDying = false;
}

}  // namespace quib
