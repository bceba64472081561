/*
 * Stands the mount on the ground behind the truck and leaves it there until the truck is further
 * off than turnOffDistance, when it is placed anew. In Follow mode it also turns after the truck
 * through a queue of aim points about a quarter of a second long, which gives it the lag of a
 * human operator. Placing empties that queue.
 */
#include "controls/cameras/camera_stationary.h"

#include "controls/cameras/gameplay_camera.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/render/settings.h"

namespace quib {
namespace {

constexpr Vector3 kProbeStart{0, 10, -4};  ///< From the truck, m.
constexpr float kProbeLength = 100;
constexpr float kOperatorLag = 0.25f;  ///< Seconds.

}  // namespace

void CameraStationary::OnEnable() {
    if (FindTarget()) Place();
}

void CameraStationary::LateUpdate() {
    if (!FindTarget()) return;
    if (camType == StationaryCameraType::Follow) Track();
    if (Distance(GetNode().Position(), targetNode->Position()) > turnOffDistance) Place();
}

void CameraStationary::Place() {
    using enum StationaryCameraType;
    const Vector3 truck = targetNode->Position();
    const Vector3 start = truck + HeadingOf(targetNode->Rotation()) * kProbeStart;
    const auto hit = Physics::Raycast(start, -kUp, kProbeLength, MaskOf(Layer::Ground));
    // With no ground below the probe the mount stays where it was. If the truck is still too far
    // off, the next frame tries again.
    if (!hit) return;
    GetNode().SetPosition(hit->point +
                          kUp * (camType == NoFollowLow ? noFollowLowHeight : followHeight));
    // NoFollowHigh looks at a point as far above the truck as the mount is above the ground, so on
    // flat ground its view is nearly level.
    const float lookHeight = camType == NoFollowHigh  ? followHeight
                             : camType == NoFollowLow ? 1
                                                      : 0;
    GetNode().LookAt(truck + kUp * lookHeight);
    positions.clear();
}

void CameraStationary::Track() {
    Node& node = GetNode();
    const Vector3 truck = targetNode->Position();
    // At 60 frames per second the queue holds 15 points, at 30 it holds 7. At least one is
    // required, since the code below takes the front. Until it is full the camera looks straight
    // at the truck.
    if (std::ssize(positions) <
        std::max(1, FloorToInt(qualitySettings.targetFrameRate * kOperatorLag))) {
        node.LookAt(truck);
        positions.push_back(truck);
        return;
    }
    const Vector3 sight = positions.front() - node.Position();
    positions.pop_front();
    // At 20 m/s and 50 m away the default multipliers give 20 * 0.1 * 50 * 0.15 = 15 m of lead.
    const float lead = Length(targetBody->Velocity()) * leadSpeedMultiplier * Length(sight) *
                       leadDistanceMultiplier;
    // One point goes in for the one taken out, so the lag stays the same number of frames.
    positions.push_back(truck + ProjectOnPlane(targetNode->Forward(), kUp) * lead);
    node.SetRotation(Slerp(node.Rotation(), LookRotation(sight), speed * Time::Delta()));
}

Routine CameraStationary::TurnAudioListenerOnIE() {
    co_await NextFrame();
    GameplayCamera::Instance()->GetComponent<AudioListener>()->SetEnabled(true);
}

}  // namespace quib
