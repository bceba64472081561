/*
 * Builds the node trees that carry the cameras: seven mounts on each truck, one gameplay camera
 * for the scene and one menu rig. The Add functions of the single mounts create a node, tune its
 * component and return the node that is to be switched on and off. AddTruckCameras collects these
 * in the order of the player's camera numbers and leaves them inactive. The gameplay camera and
 * the menu camera hold real Camera components, whereas the truck mounts have none.
 */
#include "content/cameras.h"

#include "controls/cameras/camera_bobble.h"
#include "controls/cameras/camera_detached.h"
#include "controls/cameras/camera_free.h"
#include "controls/cameras/camera_pan.h"
#include "controls/cameras/camera_stationary.h"
#include "controls/cameras/chase_cameras.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/cameras/underwater_view.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "controls/menu_cameras/menu_drift_cameras.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/render/camera.h"
#include "world/effects/ios_post_effects.h"

namespace quib {
namespace {

/// What the models of the travel screen and the dials leave to the cameras of the world.
constexpr LayerMask kWorldLayers = ~MaskOf(Layer::Preview, Layer::Gauge);

/// Not trees, or the camera would jump at every trunk that goes by.
constexpr LayerMask kSolid = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch);

Node& AddFollow(Node& offboard) {
    Node& mount = offboard.AddChild("Follow");
    auto& follow = mount.AddComponent<CameraFollow>();
    follow.layerMask = kSolid;
    follow.distance = 7.5f;
    follow.cameraHeight = 2.35f;
    follow.cameraLookTargetHeight = 1.15f;
    follow.minDistance = 5;
    follow.rotationDampening = 3.5f;

    // The pan shares the mount with the follow component and starts disabled. Yaw holds Pitch,
    // which holds Holder, so turning the outer node swings the inner two and the tilt stays
    // relative to the current heading.
    auto& pan = mount.AddComponent<CameraPan>();
    pan.SetEnabled(false);
    pan.followCamera = follow;
    pan.horizRotation = mount.AddChild("Yaw");
    pan.vertRotation = pan.horizRotation->AddChild("Pitch");
    pan.cameraHolder = pan.vertRotation->AddChild("Holder");
    return mount;
}

Node& AddWheelCamera(Node& offboard) {
    auto& angled = offboard.AddChild("Wheel").AddComponent<CameraFollowAngled>();
    angled.layerMask = kSolid;
    angled.cameraPositionAdjustment = {-3, 0.9f, -4.2f};
    angled.cameraLookTargetAdjustment = {-0.6f, 0.4f, 1.6f};
    // Multiplied by one fixed step this gives 1, which is the whole correction in a single step
    // wherever the rate is applied that way.
    angled.distanceDampening = 1 / Time::fixedStep;
    angled.shouldChangeAngleWithSlope = true;
    return angled.GetNode();
}

Node& AddSpeedCamera(Node& offboard) {
    auto& speed = offboard.AddChild("Speed").AddComponent<CameraSpeedCam>();
    speed.layerMask = kSolid;
    speed.distance = 5.4f;
    speed.cameraHeight = 1.9f;
    speed.cameraLookTargetHeight = 0.8f;
    speed.distanceDampening = 9;
    speed.fovAdjustmentAmount = 1 / 14.0f;
    return speed.GetNode();
}

Node& AddTracksideCamera(Node& offboard) {
    auto& stationary = offboard.AddChild("Trackside").AddComponent<CameraStationary>();
    stationary.followHeight = 3.6f;
    stationary.turnOffDistance = 45;
    return stationary.GetNode();
}

// The nodes between the truck and this mount are added without an offset, so the eye can be given
// in the truck's space and used as a local position.
Node& AddCabCamera(Node& onboard, Vector3 eye) {
    return onboard.AddChild("Cab", eye, Euler(6, 0, 0)).AddComponent<CameraBobble>().GetNode();
}

Node& AddOverheadCamera(Node& offboard) {
    return offboard.AddChild("Overhead", {0, 11, -9}, Euler(46, 0, 0))
        .AddComponent<CameraDetached>()
        .GetNode();
}

// The camera sits 6 behind two nested pivots, so turning them carries it around a point 0.6 up
// without changing its distance. The innermost node is the one returned, and switching it off
// leaves both pivots active.
Node& AddOrbitCamera(Node& onboard) {
    Node& yaw = onboard.AddChild("OrbitYaw", kUp * 0.6f, Euler(0, 215, 0));
    Node& pitch = yaw.AddChild("OrbitPitch", kZero, Euler(16, 0, 0));
    auto& orbit = pitch.AddChild("Orbit", -kForward * 6.0f).AddComponent<CameraFree>();
    orbit.horizRotation = yaw;
    orbit.vertRotation = pitch;
    return orbit.GetNode();
}

/// The world is drawn into a buffer of the 3D view's size, and a camera on the same spot that sees
/// nothing puts the finished picture on the screen.
void AddPostEffects(Node& node) {
    auto& effects = node.AddComponent<IOSPostEffects>();
    effects.useCustomCamerabufferSize = false;
    effects.DOFApature = 0.5f;
    Node& screen = node.AddChild("ScreenCamera");
    auto& camera = screen.AddComponent<Camera>();
    camera.depth = 1;
    camera.cullingMask = 0;
    camera.clear = Camera::Clear::DepthOnly;
    screen.AddComponent<IOSPostEffectsFinalBlit>().iOSPostEffects = effects;
}

}  // namespace

void AddTruckCameras(Node& truck, Vector3 eye) {
    auto& cameras = truck.AddChild("Cameras").AddComponent<TruckCameras>();
    Node& onboard = cameras.GetNode().AddChild("OnboardCameras");
    Node& offboard = cameras.GetNode().AddChild("OffboardCameras");
    cameras.onboardCameras = onboard;
    cameras.offboardCameras = offboard;
    // The place in this list is the camera's number and has to match kCameraCaptions: index 4 is
    // the cab in both. Whether a mount hangs under the onboard or the offboard node has no bearing
    // on its number.
    cameras.allCameras = {AddFollow(offboard),        AddWheelCamera(offboard),
                          AddSpeedCamera(offboard),   AddTracksideCamera(offboard),
                          AddCabCamera(onboard, eye), AddOverheadCamera(offboard),
                          AddOrbitCamera(onboard)};
    for (const Handle<Node>& mount : cameras.allCameras) mount->SetActive(false);
}

GameplayCamera& AddGameplayCamera(Node& scene) {
    Node& node = scene.AddChild("GameplayCamera");
    // Switched off before the components are added, so none of them joins an active node while the
    // rig is still half wired.
    node.SetActive(false);
    node.AddComponent<AudioListener>();
    auto& rig = node.AddComponent<GameplayCamera>();
    rig.cameraMain = node.AddComponent<Camera>();
    rig.cameraMain->cullingMask = kWorldLayers;
    node.AddComponent<UnderwaterView>();
    AddPostEffects(node);
    return rig;
}

// Each node in the chain from dolly to camera carries one kind of movement: slide, aim point, yaw,
// tilt and distance. A change to one therefore leaves the others' values alone. With 12 of
// distance and 18 degrees of tilt, the camera starts about 3.7 above a target that is itself 1 up.
void AddMenuCameras(Node& scene) {
    auto& rig = scene.AddChild("MenuCameras").AddComponent<MenuCameras>();
    // Slides the whole view along the row of bays beside the truck's own.
    Node& dolly = rig.GetNode().AddChild("Dolly");
    rig.target = dolly.AddChild("Target", kUp);
    rig.horizRotation = rig.target->AddChild("Yaw", kZero, Euler(0, 200, 0));
    rig.vertRotation = rig.horizRotation->AddChild("Tilt", kZero, Euler(18, 0, 0));
    rig.zoom = rig.vertRotation->AddChild("Zoom", -kForward * 12.0f);
    rig.cam = rig.zoom->AddChild("MenuCamera");
    auto& camera = rig.cam->AddComponent<Camera>();
    camera.fieldOfView = 45;
    camera.cullingMask = kWorldLayers;
    // Lifted clear of a slope, the camera still looks at the truck.
    rig.cam->AddComponent<MenuSmoothCamera>().target = rig.target;
}

}  // namespace quib
