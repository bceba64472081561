/*
 * Pieces that break off in stages, a cannon for the selected truck, and props that return to their
 * first pose. BreakablePieces adds a BreakablePiece to each jointed child; hits then weaken its
 * joint, and once the joint is gone Update sets the piece free. LevelCannon launches the truck at
 * once and resets its suspension shortly after.
 */
#include "world/props/props.h"

#include "controls/buttons/winch_button.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/sound/sound_settings_gui.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kHardHitSpeed = 10;
constexpr float kLooseStrength = 20;
constexpr float kAimHeight = 500;

}  // namespace

void BreakablePiece::Start() {
    joint = GetComponent<ConfigurableJoint>();
    joint->breakForce = joint->breakTorque = kInfinity;
    joint->angular[0].motion = JointMotion::Locked;
}

void BreakablePiece::OnCollisionEnter(const Collision& collision) {
    if (!joint || Length(collision.relativeVelocity) <= kHardHitSpeed) return;
    // The exchange returns the old value, so the first hard hit only lets the joint turn, and the
    // second makes it weak enough to break.
    if (std::exchange(isLoose, true)) joint->breakForce = joint->breakTorque = kLooseStrength;
    joint->angular[0].motion = JointMotion::Limited;
}

void BreakablePiece::Update() {
    // The handle is empty once physics has broken the joint.
    if (joint) return;
    GetNode().SetParent({});
    GetNode().SetLayer(Layer::Default);
    Destroy();
}

void BreakablePieces::Start() {
    for (const Handle<Node>& child : GetNode().Children()) {
        if (child->GetComponent<ConfigurableJoint>()) child->AddComponent<BreakablePiece>();
    }
}

void LevelCannon::OnTriggerEnter(Collider& other) {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (!truck || !other.GetNode().IsUnder(truck->GetNode())) return;
    // The truck has many colliders; while the reset is pending, the others that enter can't fire
    // it again.
    if (other.GetNode().GetLayer() == Layer::WheelOnly || launch.IsRunning()) return;

    const Vector3 position = truck->GetNode().Position();
    truck->body->WakeUp();
    // The launch is then the same whatever the speed of approach.
    truck->body->SetVelocity(kZero);
    // From x 300, z 400 the direction is (-300, 500, -400), about 45 degrees up; at the middle it
    // is straight up.
    truck->body->AddForce(Normalize(Vector3(-position.x, kAimHeight, -position.z)) * cannonForce,
                          ForceMode::Impulse);
    if (Winch::IsFitted()) {
        truck->winch->EndWinch();
        WinchButton::TurnOffWinch();
    }
    launch = After(0.2f, ResetSuspensions);

    AudioSource& sound = *GetComponent<AudioSource>();
    if (const auto settings = SoundSettingsGUI::Instance())
        sound.volume = settings->environmentVolume;
    sound.Play();
}

// The kick leaves the axles far behind, more than their joints can make up.
void LevelCannon::ResetSuspensions() {
    if (const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck())
        truck->ResetSuspensionJoints();
}

void PhysicsHeads::Awake() {
    startingPosition = GetNode().LocalPosition();
    startingRotation = GetNode().LocalRotation();
}

void PhysicsHeads::Restore() {
    GetNode().SetLocalPose(startingPosition, startingRotation);
}

}  // namespace quib
