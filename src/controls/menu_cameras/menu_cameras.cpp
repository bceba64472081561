/*
 * Loads the views of a truck and eases the nested nodes of the rig towards the one asked for.
 * ChangeCamera starts a routine that moves a share of the way each frame until all four parts are
 * close enough. Each step also lifts the camera off the ground. The views must be loaded before a
 * name can be found.
 */
#include "controls/menu_cameras/menu_cameras.h"

#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"

namespace quib {
namespace {

/// The glide ends this near its view, in metres and in degrees.
constexpr float kArrived = 0.05f;
constexpr float kProbeHeight = 100;
constexpr float kGroundClearance = 0.2f;

}  // namespace

void MenuCameras::Load(const std::string& truckName) {
    const auto text = Resources::Load<std::string>(truckName + "/views");
    if (!text) throw std::runtime_error(truckName + " has no menu views");
    // Assigned only once the whole text has been parsed, so a damaged one leaves the former views
    // in place.
    views = ParseMenuViews(*text);
}

void MenuCameras::OnEnable() {
    // The truck's own set-up loads its views again, and says when they are missing or damaged.
    const auto master = TruckMainMaster::Instance();
    if (master && Resources::Exists<std::string>(master->currentTruckName + "/views")) {
        try {
            Load(master->currentTruckName);
        } catch (const std::exception&) {
        }
    }
    TurnOff();
}

void MenuCameras::ChangeCamera(const std::string& cameraName) {
    currentCameraName = cameraName;
    // Stopped before the search, so that two glides never pull at the same nodes.
    currentMoveCamera.Stop();
    const auto view = std::ranges::find(views, cameraName, &MenuView::ViewName);
    if (view != views.end()) currentMoveCamera = StartRoutine(MoveCamera(*view));
}

void MenuCameras::TurnOn() {
    for (const Handle<Node>& child : GetNode().Children()) child->SetActive(true);
}

void MenuCameras::TurnOff() {
    for (const Handle<Node>& child : GetNode().Children()) child->SetActive(false);
}

// Takes the view by value, because the routine runs on over many frames while Load may replace the
// list it came from.
Routine MenuCameras::MoveCamera(MenuView view) {
    // The largest of the four distances, metres and degrees alike, so the glide goes on until the
    // slowest part has arrived.
    const auto remaining = [&] {
        return std::max({Distance(target->LocalPosition(), view.TargetPosition),
                         std::abs(zoom->LocalPosition().z - view.Zoom),
                         Angle(horizRotation->LocalRotation(), Euler(view.HorizontalRotation)),
                         Angle(vertRotation->LocalRotation(), Euler(view.VerticalRotation))});
    };
    do {
        co_await NextFrame();
        // With damping 5 and a frame of 0.02 s the share is 0.1: a gap of 10 degrees becomes 9,
        // then 8.1, so the glide slows as it nears its end.
        MoveTowards(view, Time::Delta() * damping);
    } while (remaining() > kArrived);
}

void MenuCameras::MoveTowards(const MenuView& view, float share) {
    horizRotation->SetLocalRotation(
        Lerp(horizRotation->LocalRotation(), Euler(view.HorizontalRotation), share));
    vertRotation->SetLocalRotation(
        Lerp(vertRotation->LocalRotation(), Euler(view.VerticalRotation), share));
    zoom->SetLocalPosition(Lerp(zoom->LocalPosition(), kForward * view.Zoom, share));
    target->SetLocalPosition(Lerp(target->LocalPosition(), view.TargetPosition, share));

    // Undoes the lift of the step before, so that the ground is probed from where the zoom puts
    // the camera.
    cam->SetLocalPosition(kZero);
    const Vector3 above = cam->Position() + kUp * kProbeHeight;
    // The ray starts 100 m up and so also finds ground above the camera. It reaches 0.2 m below
    // it: ground 0.05 m beneath raises the camera by 0.15 m, and ground further down than 0.2 m
    // leaves it alone.
    if (const auto hit = Physics::Raycast(above, -kUp, kProbeHeight + kGroundClearance, mask)) {
        cam->SetPosition(hit->point + kUp * kGroundClearance);
    }
}

}  // namespace quib
