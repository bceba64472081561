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

/// The keys if one is held, and otherwise the axis against its direction.
float KeysOrAxis(std::string_view more, std::string_view less, std::string_view axis) {
    return Input::IsKeyHeld(more) ? 1 : Input::IsKeyHeld(less) ? -1 : -Input::GetAxis(axis);
}

/// Of a turn about X alone. Euler angles would fold back at 90 degrees.
float PitchOf(const Node& node) {
    return SignedAngle(kForward, node.LocalRotation() * kForward, kRight);
}

}  // namespace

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
    if (Input::WasKeyPressed("c") || Input::GetButtonDown("NextCamera")) ShowNextView();
}

void MenuCameraTool::Turn() {
    const float step = rotationSpeed * Time::Delta();
    rig->horizRotation->Rotate(kUp * step * KeysOrAxis("a", "d", "rightstickleftright"));

    const float pitch =
        PitchOf(*rig->vertRotation) + step * KeysOrAxis("w", "s", "rightstickupdown");
    const bool isByStick =
        !Input::IsKeyHeld("w") && !Input::IsKeyHeld("s") && Input::GetAxis("rightstickupdown") != 0;
    rig->vertRotation->SetLocalEulerAngles(
        {isByStick ? Clamp(pitch, -kStickTiltLimit, kStickTiltLimit) : pitch, 0, 0});
}

void MenuCameraTool::MoveTarget() {
    const float step = zoomSpeed * Time::Delta();
    rig->zoom->Translate(kForward * step * KeysOrAxis("q", "z", "Zoom"));
    const Vector3 move(Input::GetAxis("Horizontal"),
                       Input::GetButton("MoveUp") - Input::GetButton("MoveDown"),
                       Input::GetAxis("Vertical"));
    rig->target->SetPosition(rig->target->Position() +
                             rig->horizRotation->TransformDirection(move) * step);
}

void MenuCameraTool::ShowNextView() {
    if (views.empty()) return;
    currentViewIndex = (currentViewIndex + 1) % std::ssize(views);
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
