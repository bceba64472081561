/*
 * Assembles the driving screen and holds the helpers that its pieces share. AddHud makes a
 * short-lived Hud from the scene and the OnScreenControlsToggle and passes it to the builders in
 * turn. Those make buttons, docks and hints, and leave handles to them in the components that work
 * with them later. Key caps and winch hints are also listed in touchControls, sorted by the device
 * they belong to. The order of the builders counts where one reaches for an Instance() or a
 * component made earlier.
 */
#include "content/screens/hud/hud.h"

#include "controls/analog/on_screen_controls.h"
#include "controls/buttons/winch_button.h"
#include "controls/cameras/camera_free.h"
#include "controls/cameras/camera_pan.h"
#include "controls/hud/toggle_gui.h"
#include "controls/hud/ui_fps.h"
#include "objectives/on_screen_message_manager.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/ignore_ui_raycast_when_inactive.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kBadgeSize = 20;

Slot FaceOf(const UIButton& button) {
    return *button.GetComponent<UIRect>();
}

/// Behind every control, so that only a finger on the world turns the camera.
UIPanCamera& AddDragAreas(Node& hud) {
    Node& behind = kit::Layer(hud, "DragAreas", -1);
    // Returned to the caller so that the camera button's badge can be wired to it once that button
    // exists.
    auto& pan = kit::Cover(behind, "PanArea", kClear).GetNode().AddComponent<UIPanCamera>();
    Node& orbit = kit::Cover(behind, "OrbitArea", kClear).GetNode();
    orbit.AddComponent<CameraTouchContainer>();
    // Only while the free camera shows it, over the area that pans the others.
    orbit.AddComponent<IgnoreUiRaycastWhenInactive>();
    orbit.SetActive(false);
    return pan;
}

UIButton& AddBoundButton(const Hud& hud, const Slot& slot, const char* name, const char* icon,
                         Hud::ControlType type, const char* control, const char* key,
                         const char* pad) {
    UIButton& button = Hud::Button(slot, name, icon, name);
    Hud::MakeControl(button.GetNode(), type);
    Hud::Bind(button, control);
    hud.AddKeyCap(button, key, pad);
    return button;
}

void AddCameraBadge(const Hud& hud, const UIButton& button, UIPanCamera& pan) {
    const Theme& theme = GetTheme();
    const Slot corner = FaceOf(button).Aligned(Vector2(kBadgeSize), kit::kTopRight).Moved({3, 3});
    const Slot badge = kit::Box(corner, "Badge", theme.accent, UISprite::kRound);
    UILabel& number = Hud::Label(badge, "Number", "1", 13, theme.onAccent);
    // The number and the panning icon share the badge, so the icon starts hidden.
    pan.cameraNumberLabel = number.GetNode();
    pan.panCameraIcon = kit::Icon(badge.Inset(2), "Panning", "open_with", theme.onAccent).GetNode();
    pan.panCameraIcon->SetActive(false);
    // Takes the manager that is already there, if any, so the HUD keeps a single one whatever the
    // order of the builders.
    hud.main.hud.GetOrAddComponent<OnScreenMessageManager>().cameraNumberLabel = number;
}

void AddPhotoMode(const Hud& hud, const Slot& slot) {
    auto& photoMode = hud.main.hud.AddComponent<ToggleGUI>();
    photoMode.GamePlayGui = hud.main.hud.GetComponent<UIPanel>();
    UIButton& button = Hud::Button(slot, "Photo", "visibility_off", "Hide");
    button.onClick.Subscribe(&photoMode, &ToggleGUI::ToggleUI);
    hud.AddKeyCap(button, "X");

    // Outside the driving screen, which is invisible while this hint shows.
    const Slot place =
        kit::Dock(hud.main.overlay, "PhotoModeDock", kit::kTopRight, Vector2(Hud::kButtonSize));
    // One button wide in the top right corner, the dock covers the place of the Photo button,
    // which is the corner the hint speaks of.
    Node& hint = kit::Hint(place, "PhotoModeHint", "Tap this corner to bring the controls back",
                           kit::kRightSide);
    hint.SetActive(false);
    hud.main.hints.photoModeTutorial = hint;
}

void AddTopButtons(const Hud& hud, UIPanCamera& pan) {
    using enum Hud::ControlType;
    constexpr int kCount = 4;
    // The last button has no gap after it: 4 * 72 - 8 = 280, which Cells splits into four squares
    // of 64.
    const Vector2 size(kCount * (Hud::kButtonSize + Hud::kGap) - Hud::kGap, Hud::kButtonSize);
    const std::vector<Slot> cells =
        kit::Dock(hud.main.hud, "Tools", kit::kTopRight, size).Cells(kCount, 1, Hud::kGap);
    AddBoundButton(hud, cells[0], "Flip", "screen_rotation", Reset, "rightShoulder", "Bksp", "RB");
    AddBoundButton(hud, cells[1], "Map", "map", Minimap, "select", "M", "Select");
    AddCameraBadge(
        hud, AddBoundButton(hud, cells[2], "Camera", "videocam", Camera, "leftShoulder", "C", "LB"),
        pan);
    AddPhotoMode(hud, cells[3]);
}

/// During a gate run the pause button stands where the way back to the garage was.
void AddMenuButtons(const Hud& hud) {
    const Slot corner =
        kit::Dock(hud.main.hud, "GarageDock", kit::kTopLeft, Vector2(Hud::kButtonSize));
    // The garage and pause buttons fill the same corner and carry the same key caps, so one of the
    // two has to be inactive.
    UIButton& garage = Hud::Button(corner, "Garage", "home", "Garage");
    Hud::MakeControl(garage.GetNode(), Hud::ControlType::MainMenu);
    hud.AddKeyCap(garage, "Esc", "Start");
    garage.onClick.Subscribe(&hud.main.modes, &MainMenuButtons::MainMenu);
    hud.main.modes.mainMenu = garage;
    AddBoundButton(hud, corner, "Pause", "pause", Hud::ControlType::EndChallenge, "start", "Esc",
                   "Start")
        .GetNode()
        .SetActive(false);
}

void AddWinchCursor(Node& hud) {
    const Color accent = GetTheme().accent;
    Node& area = kit::Layer(hud, "WinchAim");
    const Slot cursor = Hud::Ring(Slot(area, Vector2(44)), "WinchCursor", accent, 3);
    // At radius 22 and 16 long, the ticks cross the ring, reaching from 14 to 30.
    for (const float angle : {0, 90, 180, 270}) Hud::Tick(cursor, angle, 22, {3, 16}, accent);
    cursor.GetNode().SetActive(false);
    // The instance has to exist before this line runs; AddHud calls AddDrivetrainSwitches first.
    WinchButton& button = *WinchButton::Instance();
    button.winchCursor = cursor.GetNode();
    button.uiPanel = area.GetComponent<UIPanel>();

    // In the order of WinchButton::Miss, just under the cursor.
    constexpr const char* kMisses[] = {"Nothing there to hook on", "Out of the rope's reach"};
    button.missNotices = area.AddChild("WinchMiss");
    const Slot under = Slot(*button.missNotices, Vector2()).Moved({0, -26});
    // The size of missNotice sets the count and kMisses gives the words, so a new kind of miss
    // needs a text there too, or the index runs past the end.
    for (size_t i = 0; i < button.missNotice.size(); ++i) {
        Node& notice = kit::Hint(under, fmt::format("Miss{}", i), kMisses[i], kit::kTop);
        notice.SetActive(false);
        button.missNotice[i] = notice;
    }
}

/// How to hook on, in the words of each way of driving.
void AddWinchHints(const Hud& hud) {
    if (!hud.main.hints.winchTutorial) return;  // A bench without the tutorials.
    const Slot middle(*hud.main.hints.winchTutorial, Vector2());
    OnScreenControlsToggle& devices = hud.touchControls;
    const auto add = [&](const char* name, const char* text, std::vector<Handle<Node>>& shownBy) {
        Node& hint = kit::Hint(middle, name, text, kit::kBottom);
        // Compares addresses, not contents: the touch hint alone starts visible. Taking the list
        // by value would break this test and lose the registration below as well.
        hint.SetActive(&shownBy == &devices.controls);
        shownBy.push_back(hint);
    };
    add("Touch", "Tap something solid to hook on", devices.controls);
    add("Keys", "Aim with I, J, K and L, and hook on with F", devices.keyHints);
    add("Pad", "Aim with the right stick, and press it to hook on", devices.padHints);
}

void AddFrameRate(const Hud& hud) {
    // The meter is squeezed into the margin along the bottom edge. With a margin of 20 it would be
    // 17 high and sit 19 lower than an unshifted dock.
    const float margin = GetTheme().margin;
    const Slot corner =
        kit::Dock(hud.main.hud, "FrameRate", kit::kBottomRight, {46, margin - 3}, {0, 1 - margin});
    Slot plate = kit::Box(corner, "Plate", GetTheme().glass, 4);
    Hud::Label(plate.Right(24, 0), "Unit", "fps", 10, GetTheme().mutedText);
    UILabel& rate = Hud::Label(plate, "Rate", "", 10);
    // Keeps the figure against its unit as the number of digits changes.
    rate.style.align = Align::End;
    hud.main.AddManager<UIfps>("FrameRateMeter").label = rate;
}

}  // namespace

Slot Hud::MovableDock(const std::string& name, Vector2 side, Vector2 size, Vector2 shift) const {
    const Theme& theme = GetTheme();
    const Slot dock = kit::Dock(main.hud, name, side, size, shift);
    // Half a gap larger than the dock all round, so the grips of docks that stand 8 apart meet
    // without overlapping. Dragging moves the dock's node, and with it whatever is built in the
    // returned slot.
    auto& grip = dock.Inset(-kGap / 2).Add<UIPanel>("Grip");
    grip.depth = kGripDepth;
    grip.isTouchable = true;
    grip.GetNode().AddComponent<UIDragObject>().target = dock.GetNode();
    kit::Box(grip, "Tint", theme.accent.WithAlpha(0.12f), theme.panelRadius).edge = theme.accent;
    // The dock's name is shown to the player here, so it is more than a node name.
    Label(kit::Box(Slot(grip).Aligned({72, 16}, kit::kTop).Moved({0, 6}), "Tag", theme.accent, 4),
          "Name", name, 11, theme.onAccent);
    return dock;
}

void Hud::AddKeyCap(const UIButton& button, std::string key, std::string pad) const {
    const auto add = [&](std::string name, const char* nodeName, std::vector<Handle<Node>>& hints) {
        if (name.empty()) return;
        // Measured before the name is moved into the label below. "Esc" gives 11 + 18 = 29 units
        // and "Select" gives 47.
        const Vector2 size(11 + 6 * name.size(), 17);
        const Slot cap = kit::Box(FaceOf(button).Aligned(size, kit::kTopLeft).Moved({-3, 3}),
                                  nodeName, GetTheme().field, 4);
        Label(cap, "Label", std::move(name), 11, GetTheme().popup);
        cap.GetNode().SetActive(false);
        hints.push_back(cap.GetNode());
    };
    add(std::move(key), "Key", touchControls.keyHints);
    add(std::move(pad), "Pad", touchControls.padHints);
}

void Hud::Bind(const UIButton& button, const std::string& control) {
    button.GetNode().AddComponent<OnScreenButton>().controlPath = "<Gamepad>/" + control;
}

UIButton& Hud::Button(const Slot& slot, std::string name, std::string icon, std::string caption) {
    return kit::IconButton(slot, std::move(name), std::move(icon), kit::Look::Glass,
                           std::move(caption));
}

void Hud::GiveInks(ControlButtons& control) {
    for (const char* name : {"Icon", "Label"}) {
        // A button may lack a symbol or a caption; a child that is not found is passed over.
        if (const Handle<Node> ink = control.GetNode().Find(name))
            control.inks.push_back(ink->GetComponent<UIWidget>());
    }
    control.darkInk = GetTheme().glass.WithAlpha(1);
    control.lightInk = GetTheme().text;
}

UILabel& Hud::Label(const Slot& slot, std::string name, std::string text, float size, Color color) {
    UILabel& label =
        kit::Text(slot, std::move(name), std::move(text), GetTheme().value, Align::Center);
    label.style.size = size;
    label.color = color;
    return label;
}

UISprite& Hud::Ring(const Slot& slot, std::string name, Color color, float width) {
    UISprite& ring = kit::Box(slot, std::move(name), color, UISprite::kRound);
    ring.lineWidth = width;
    return ring;
}

Slot Hud::Around(const Slot& slot, float angle, float radius, Vector2 size) {
    // Sine goes to x and cosine to y, so that 0 is the top and angles run clockwise: 90 at radius
    // 22 gives (22, 0), and 180 gives (0, -22).
    return slot.Aligned(size).Moved(
        Vector2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * radius);
}

UISprite& Hud::Tick(const Slot& dial, float angle, float radius, Vector2 size, Color color) {
    UISprite& tick = kit::Box(Around(dial, angle, radius, size), "Tick", color, UISprite::kRound);
    // Z turns anticlockwise, hence the minus; the tick's height then lies along the radius.
    tick.GetNode().SetLocalEulerAngles({0, 0, -angle});
    return tick;
}

void AddHud(MainScene& main) {
    // This object is gone when AddHud returns, so a builder must not keep a reference to it in a
    // component.
    const Hud hud{main, main.AddManager<OnScreenControlsToggle>("TouchControls")};
    // The drag areas come first, as the camera badge needs the UIPanCamera made there.
    AddTopButtons(hud, AddDragAreas(main.hud));
    AddMenuButtons(hud);
    AddDrivetrainSwitches(hud);
    AddWinchCursor(main.hud);
    AddWinchHints(hud);
    AddSteeringControls(hud);
    AddPedals(hud);
    AddDashboard(hud);
    AddAttitudeDials(hud);
    AddObjectivePanels(hud);
    AddMinimap(hud);
    AddFrameRate(hud);
}

}  // namespace quib
