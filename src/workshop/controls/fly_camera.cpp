#include "workshop/controls/fly_camera.h"

#include "controls/own_truck.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace quib {
namespace {

constexpr float kProbeHeight = 10;  ///< m.

}  // namespace

void FlyCamera::OnEnable() {
    truck = OwnTruck();
    if (truck) truck->SetActive(false);
}

void FlyCamera::OnDisable() {
    if (truck) truck->SetActive(true);
}

void FlyCamera::Update() {
    Node& node = GetNode();
    // "Vertical" reads the up arrow and a stick pushed up as positive, which is ahead.
    const Vector3 move(Input::GetAxis("Horizontal"),
                       Input::GetAxis("Throttle") - Input::GetAxis("Brake"),
                       Input::GetAxis("Vertical"));
    const Vector3 turn(-Input::GetAxis("rightstickupdown"), Input::GetAxis("rightstickleftright"),
                       0);
    // In real time, so that a frozen world can be flown through.
    node.Translate(move * forwardSpeed * Time::RealDelta());
    node.SetEulerAngles(node.EulerAngles() + turn * turnSpeed);
    if (Input::GetButtonDown("NextCamera")) Time::scale = Time::scale == 1 ? 0 : 1;

    if (!followGround) return;
    const auto hit =
        Physics::Raycast(node.Position() + kUp * kProbeHeight, -kUp, 100 * kProbeHeight, layerMask);
    if (hit) node.SetPosition(hit->point + kUp * height);
}

}  // namespace quib
