#include "workshop/controls/menu_camera_tool.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "platform/clock.h"
#include "platform/debug_gui.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kStickTiltLimit = 80;  ///< Degrees up or down.
constexpr float kLoadDelay = 0.5f;     ///< s.
/// A camera nearer above the target than this has no way to push it along.
constexpr float kLeastHeading = 0.5f;

/// The keys if one is held, and otherwise the axis against its direction.
float KeysOrAxis(std::string_view more, std::string_view less, std::string_view axis) {
    return Input::IsKeyHeld(more) ? 1 : Input::IsKeyHeld(less) ? -1 : -Input::GetAxis(axis);
}

/// Of a turn about X alone. Euler angles would fold back at 90 degrees.
float PitchOf(const Node& node) {
    return SignedAngle(kForward, node.LocalRotation() * kForward, kRight);
}

}  // namespace

Routine MenuCameraTool::Delay() {
    co_await Seconds(kLoadDelay);
    Load();
}

void MenuCameraTool::Load() {
    const std::optional<std::string> text = Files::Read(file);
    views = text ? ParseMenuViews(*text) : rig->views;
    viewsCount = views.size();
}

void MenuCameraTool::Save(bool addNew) {
    if (!viewsCount)
        throw std::runtime_error(file.string() + " could not be read, so it is left as it is");
    if (addNew) {
        const auto same = std::ranges::find(views, viewName, &MenuView::ViewName);
        (same == views.end() ? views.emplace_back() : *same) = {
            viewName, rig->horizRotation->LocalEulerAngles(), rig->vertRotation->LocalEulerAngles(),
            rig->zoom->LocalPosition().z, rig->target->LocalPosition()};
    }
    viewsCount = views.size();
    std::filesystem::create_directories(file.parent_path());
    if (!Files::Write(file, MenuViewsText(truckName, views)))
        throw std::runtime_error(file.string() + " could not be written");
}

void MenuCameraTool::Update() {
    if (viewsCount && viewsCount != views.size()) Save(false);
    // The keys belong to the name that is being typed.
    if (showSaveDialog) return;
    Turn();
    MoveTarget();
    if (Input::WasKeyPressed("x") || Input::GetButtonDown("Save")) showSaveDialog = true;
    if (Input::WasKeyPressed("c") || Input::GetButtonDown("NextCamera") ||
        currentViewIndex != savedViewIndex)
        ShowNextView();
}

void MenuCameraTool::Turn() {
    rig->horizRotation->Rotate(kUp * rotationSpeed * KeysOrAxis("a", "d", "rightstickleftright"));

    const float pitch =
        PitchOf(*rig->vertRotation) + rotationSpeed * KeysOrAxis("w", "s", "rightstickupdown");
    // Only the keys may tilt past the limit, and only while they are held.
    const bool isByKeys = Input::IsKeyHeld("w") || Input::IsKeyHeld("s");
    rig->vertRotation->SetLocalEulerAngles(
        {isByKeys ? pitch : Clamp(pitch, -kStickTiltLimit, kStickTiltLimit), 0, 0});
}

void MenuCameraTool::MoveTarget() {
    rig->zoom->Translate(kForward * zoomSpeed * KeysOrAxis("q", "z", "Zoom"));
    Node& target = *rig->target;
    const Node& camera = *rig->cam;
    const Vector3 eye{camera.Position().x, target.Position().y, camera.Position().z};
    const Vector3 heading = Normalize(target.Position() - eye);
    if (Length(heading) >= kLeastHeading) {
        target.SetPosition(target.Position() - heading * zoomSpeed * Input::GetAxis("Vertical"));
    } else {
        // Straight under the camera no way is ahead; the target starts again from the camera.
        target.SetPosition(camera.Position());
    }
    const float rise = Input::GetButton("MoveUp") - Input::GetButton("MoveDown");
    target.SetPosition(target.Position() +
                       zoomSpeed * (camera.Right() * Input::GetAxis("Horizontal") + kUp * rise));
}

void MenuCameraTool::ShowNextView() {
    if (views.empty()) return;
    currentViewIndex = (currentViewIndex + 1) % std::ssize(views);
    savedViewIndex = currentViewIndex;
    viewName = views[currentViewIndex].ViewName;
    rig->views = views;
    rig->ChangeCamera(viewName);
}

void MenuCameraTool::OnGUI() {
    DebugGui::Window(truckName + "'s views", {-1, 1}, [this] {
        DebugGui::Label(
            "A D turn, W S tilt, Q Z zoom\nArrows, Page Up and Down move the target\nC next view, "
            "X save");
        DebugGui::Label("View: " + viewName);
    });
    if (!showSaveDialog) return;
    DebugGui::Window("Save view", {}, [this] {
        DebugGui::TextField("Name", viewName);
        if (DebugGui::Button("Save")) {
            showSaveDialog = false;
            Save(true);
        }
        DebugGui::SameLine();
        if (DebugGui::Button("Cancel")) showSaveDialog = false;
    });
}

}  // namespace quib
