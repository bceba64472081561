/*
 * Builds the suspension tab: a button for each axle, three steppers, two sliders and a switch for
 * a pair of ramps. The widgets go to SuspensionSelectionGUI on the holder, while the ramps are
 * meshes with colliders in the main scene, handled by a FlexyRamps manager. The axle buttons come
 * first because the marker is framed on the front one.
 */
#include "content/modeling/primitives.h"
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "controls/menu_cameras/menu_camera_element.h"
#include "garage/flexy_ramps.h"
#include "garage/screens/suspension_selection_gui.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace quib {
namespace {

constexpr float kCaptionHeight = 18;

// Gives back two things: the button through the reference and its icon, shrunk to half size as a
// lamp, as the result. The end also picks the menu camera, so "Front" leads to "SuspensionFront".
UISprite& AddAxleButton(const Slot& slot, const std::string& end, Handle<UIButton>& button) {
    button = kit::Button(slot, end, end, kit::Look::Normal, "lens");
    button->GetNode().AddComponent<MenuCameraElement>().cameraName = "Suspension" + end;
    Node& lamp = *button->GetNode().Find("Icon");
    lamp.SetLocalScale(Vector3(0.5f));
    return *lamp.GetComponent<UISprite>();
}

// The heading takes the top 18 of the row and the slider gets the rest. The row is passed by
// value, so cutting it does not touch the caller's slot.
SuspensionSelectionGUI::Tuner AddTuner(Slot row, const std::string& name, std::string caption) {
    const Theme& theme = GetTheme();
    const Slot heading = row.Row(kCaptionHeight, 0).Group(name + "Heading");
    kit::Text(heading, "Caption", std::move(caption), theme.caption);
    return {kit::Slider(row, name), kit::Text(heading, "Value", "", theme.button, Align::End)};
}

/// A drive-on stand: a level top between two slopes.
void AddRamp(Node& ramps, Vector3 position) {
    constexpr Vector3 kTop{1.2f, 0.34f, 1.3f};
    constexpr float kSlope = 0.6f;
    // height runs from 0 at the foot to 1 at the top, as the box is centred on its origin. The top
    // keeps its depth of 1.3, while the foot is stretched by 1 + 1.2 / 1.3, about 1.92, which
    // takes z from 0.65 to 1.25. So each slope reaches kSlope beyond the top.
    const auto taper = [&](Vector3 point) {
        const float height = point.y / kTop.y + 0.5f;
        return Vector3(point.x, point.y, point.z * (1 + (1 - height) * 2 * kSlope / kTop.z));
    };
    Shape shape = Box(kTop, 0.025f).Deform(taper).Paint(GetTheme().accent);
    // Five strips about 0.24 apart, the outermost at 0.47 and so inside the half depth of 0.65.
    // They join after the taper and the paint, so they keep their own shape and colour.
    for (int grip = -2; grip <= 2; ++grip) {
        shape += Box({kTop.x * 0.86f, 0.02f, 0.13f}, 0.006f)
                     .Move({0, kTop.y / 2, grip * kTop.z / 5.5f})
                     .Paint(Color::Hex(0x23262b));
    }

    // Lifted by half its height, so that position is a point on the ground.
    Node& ramp = ramps.AddChild("Ramp", position + kUp * kTop.y / 2.0f);
    MeshRenderer::Add(ramp, shape.ToMesh(), Material::Make("lit"));
    ramp.AddComponent<BoxCollider>().SetSize(kTop);
}

void AddFlexRamps(MainScene& main, const Slot& row) {
    const SwitchParts parts = AddSwitch(row, "RampSwitch", "terrain", "Flex ramps");
    auto& flex = main.AddManager<FlexyRamps>("FlexRamps");
    flex.button = parts.button;
    flex.xGraphic = parts.off;
    flex.onGraphic = parts.on;
    flex.ramps = main.scene.AddChild("Ramps");
    flex.ramps->SetActive(false);
    // The two stands are at opposite corners, so one front and one rear wheel are raised on
    // different sides.
    AddRamp(*flex.ramps, {-1, 0, 1.45f});
    AddRamp(*flex.ramps, {1, 0, -1.45f});
}

}  // namespace

void BuildSuspensionScreen(MainScene& main, Node& holder) {
    // Seven rows: the axle buttons, type, lift, width, spring, damping and the ramps. Adding a row
    // means raising this number.
    Slot card = AddWorkCard(holder, "Suspension", "swap_vert", RowsHeight(7));
    auto& screen = holder.AddComponent<SuspensionSelectionGUI>();
    screen.colorChangeSpeed = 2;
    const std::vector<Slot> ends = card.Row().Columns(2);
    screen.frontSprite = AddAxleButton(ends[0], "Front", screen.front);
    screen.rearSprite = AddAxleButton(ends[1], "Rear", screen.rear);
    UISprite& frame = kit::Box(*screen.front->GetComponent<UIRect>(), "Chosen", GetTheme().accent);
    frame.lineWidth = 3;
    screen.axleMarker = frame.GetNode();

    // This row has a group of its own so that it can be hidden without the others.
    const Slot type = card.Row().Group("TypeControls");
    screen.suspensionTypeControls = type.GetNode();
    // The braces fix the evaluation order from left to right, so the card.Row() calls cut the rows
    // in the order written.
    screen.controls = {AddOptionArrows(type, "Type", "Type"),
                       AddOptionArrows(card.Row(), "Lift", "Lift"),
                       AddOptionArrows(card.Row(), "Width", "Width"),
                       AddTuner(card.Row(), "Spring", "Spring (free)"),
                       AddTuner(card.Row(), "Damping", "Damping (free)")};
    AddFlexRamps(main, card.Row());
}

}  // namespace quib
