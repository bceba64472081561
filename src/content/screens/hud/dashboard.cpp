/*
 * Builds the driving instruments: a dashboard with speed, revs, gear, distance and warning lamps,
 * and a pair of dials for slope and heading. The builders draw the still parts from boxes, ticks
 * and labels, then hand the moving ones to components such as DashBoard, which also gets its
 * angles and factor here. The compass turns a flat card inside the interface, while the
 * inclinometer is a small model on a stage of its own, seen by a second camera. AddDashboard needs
 * EBrakebutton to exist already.
 */
#include "content/modeling/primitives.h"
#include "content/screens/hud/hud.h"
#include "controls/buttons/ebrake_button.h"
#include "controls/hud/dash_board.h"
#include "controls/hud/gauges.h"
#include "persistence/save_manager.h"
#include "platform/render.h"
#include "shell/settings.h"

namespace quib {
namespace {

constexpr Vector2 kDashSize{340, 156};
constexpr float kDialSize = 144;
constexpr float kDialRadius = kDialSize / 2;
constexpr float kSweep = 250;  ///< Of the speedometer's scale, degrees.
constexpr float kRevStart = -45;
constexpr float kRevWidth = 7;
constexpr float kRedLine = 0.85f;  ///< As a share of the engine's top speed.
constexpr Vector2 kWingSize{112, 62};
constexpr Color kFace = Color::Hex(0x10151b, 0.92f);

// One system of units. Marks come at each quarter of numberEvery in whole numbers, so it has to be
// a multiple of 4; below 4 the step would be 0 and the loop in AddSpeedometer would not end. The
// metric scale gives 17 marks, numbered at 0, 40, 80, 120 and 160.
struct Scale {
    DashBoard::Unit unit;
    const char* speedName;
    const char* distanceName;
    int top;
    int numberEvery;
    float kmhPerUnit;
};
constexpr Scale kMetric{DashBoard::Unit::Kmh, "km/h", "km", 160, 40, 1};
constexpr Scale kImperial{DashBoard::Unit::Mph, "mph", "miles", 100, 20, 1.609f};

void AddSpeedometer(DashBoard& dash, const Slot& slot, const Scale& scale) {
    const Theme& theme = GetTheme();
    const Slot dial = kit::Box(slot, "Speedometer", kFace, UISprite::kRound);
    Hud::Ring(dial, "Bezel", theme.text.WithAlpha(0.3f), 1.5f);
    for (int speed = 0; speed <= scale.top; speed += scale.numberEvery / 4) {
        // Spreads the scale evenly about the top of the dial: on the metric one, 0 lands at -125
        // degrees, 80 at 0 and 160 at 125.
        const float angle = kSweep * (static_cast<float>(speed) / scale.top - 0.5f);
        const bool isMajor = speed % scale.numberEvery == 0;
        const float length = isMajor ? 10 : 5;
        // A tick is placed by its middle, so half its length is taken off to line up the outer
        // ends: 62 + 5 and 64.5 + 2.5 both give 67.
        Hud::Tick(dial, angle, kDialRadius - 5 - length / 2, {isMajor ? 2.5f : 1.5f, length},
                  isMajor ? theme.text : theme.mutedText);
        if (isMajor)
            Hud::Label(Hud::Around(dial, angle, kDialRadius - 27, {26, 14}), "Number",
                       std::to_string(speed), 11, theme.mutedText);
    }
    const Slot needle = dial.Group("Needle");
    Hud::Tick(needle, 0, kDialRadius - 18, {9, 32}, theme.accent.WithAlpha(0.35f)).softness = 6;
    Hud::Tick(needle, 0, kDialRadius - 18, {4, 30}, theme.accent);

    dash.digitalSpeedo = Hud::Label(dial.Aligned({66, 44}), "Speed", "0", 36);
    dash.digitalSpeedo->style.typeface = theme.hero.style.typeface;
    Hud::Label(dial.Aligned({50, 14}).Moved({0, -27}), "Unit", scale.speedName, 11,
               theme.mutedText);
    dash.speedoMeterNeedle = needle.GetNode();
    dash.speedoMeterNeedleAngle = -kSweep / 2;
    dash.speedoMeterSweep = kSweep;
    // Degrees per km/h on either scale, about 1.56 for metric and 1.55 for imperial. At 80 km/h
    // the metric needle moves 125 degrees on from -125, which is the top.
    dash.speedoMeterFactor = kSweep / (scale.top * scale.kmhPerUnit);
    dash.digitalSpeedoUnit = scale.unit;
    // Positive Z turns anticlockwise, so the scale's -125 degrees is 125 here; this rests the
    // needle on 0.
    needle.GetNode().SetLocalEulerAngles({0, 0, kSweep / 2});
}

UISprite& AddRevCounter(const Slot& dial) {
    const Theme& theme = GetTheme();
    const auto addArc = [&](const char* name, Color color, float from, float to) -> UISprite& {
        UISprite& arc = Hud::Ring(dial.Inset(-kRevWidth - 4), name, color, kRevWidth);
        arc.fill = UISprite::Fill::Clockwise;
        arc.fillStart = kRevStart + 90 * from;
        // The amount is a share of the full circle, and the rev scale covers a quarter of it. The
        // red zone from 0.85 to 1 starts at 31.5 degrees and fills 0.0375, or 13.5 degrees, ending
        // at 45.
        arc.fillAmount = (to - from) / 4;
        return arc;
    };
    addArc("RevTrack", kFace, 0, kRedLine);
    addArc("RedLine", theme.danger, kRedLine, 1);
    return addArc("Revs", theme.accent, 0, 0);
}

/// Dim until its returned node is shown.
Node& AddLamp(const Slot& slot, const char* text, Color color) {
    Hud::Label(slot, "Unlit", text, 10, GetTheme().text.WithAlpha(0.25f));
    const Slot lamp = kit::Box(slot, text, color, 4);
    Hud::Label(lamp, "Label", text, 10, GetTheme().onAccent);
    lamp.GetNode().SetActive(false);
    return lamp.GetNode();
}

/// A figure over its caption.
UILabel& AddReading(Slot slot, const char* name, const char* caption, float size, Color color) {
    // The caption takes its strip off the local slot first, so the figure is centred in what
    // remains.
    Hud::Label(slot.BottomRow(14, 0), "Caption", caption, 11, GetTheme().mutedText);
    return Hud::Label(slot, name, "", size, color);
}

/// A flat picture on a part that turns about X or Y: `toScreen` lays that axis along the line of
/// sight, and the picture is turned back to face the player.
template <class Gauge>
Slot AddTurningCard(const Slot& dial, Quaternion toScreen) {
    // With Pivot at rest the two rotations cancel and the card faces forward. For the compass, 90
    // degrees about X lays Y along Z, so a turn of Pivot about Y shows as a spin of the card on
    // the screen.
    Node& pivot = dial.GetNode().AddChild("Bearing", kZero, toScreen).AddChild("Pivot");
    pivot.AddComponent<Gauge>();
    return {pivot.AddChild("Card", kZero, Inverse(toScreen)), dial.Size()};
}

UISprite& AddSmallDial(const Slot& slot, const char* name) {
    UISprite& face = kit::Box(slot, name, GetTheme().glass, UISprite::kRound);
    face.edge = GetTheme().edge;
    return face;
}

void AddCompass(const Slot& slot) {
    const Theme& theme = GetTheme();
    const Slot dial = AddSmallDial(slot, "Compass");
    const Slot card = AddTurningCard<Compass>(dial, Euler(90, 0, 0));
    for (const auto& [angle, letter] : {std::pair(0.0f, "N"), {90, "E"}, {180, "S"}, {270, "W"}}) {
        UILabel& label = Hud::Label(Hud::Around(card, angle, 22, Vector2(16)), letter, letter, 12,
                                    angle == 0 ? theme.accent : theme.text);
        label.GetNode().SetLocalEulerAngles({0, 0, -angle});
        Hud::Tick(card, angle + 45, 25, {1.5f, 5}, theme.mutedText);
    }
    // The arrow belongs to the dial, not the card, and so stays put while the letters turn.
    kit::Icon(dial.Aligned(Vector2(18)), "Heading", "navigation");
}

/// A little truck seen from its right, over a face of its own, that tilts with the real one.
Shape InclinometerTruck() {
    const Theme& theme = GetTheme();
    const Color paint = theme.accent;
    const Color dark = Color::Hex(0x1d232b);
    // Parts nearer the viewer reach a larger x, up to 0.58 for the hubs, so they show in front.
    // The farthest corner is just under 1 m from the pivot, which keeps the truck inside the 1.15
    // m face at any tilt.
    Shape shape = Block({0.2f, -0.26f, -0.95f}, {0.5f, 0.06f, 0.95f}, 0.04f).Paint(paint);
    shape += Block({0.25f, 0.06f, -0.2f}, {0.45f, 0.46f, 0.45f}, 0.05f).Paint(paint.Scaled(0.8f));
    shape += Block({0.45f, 0.14f, -0.08f}, {0.47f, 0.38f, 0.36f}).Paint(dark);
    for (const float z : {-0.6f, 0.6f}) {
        shape += Cylinder({0.5f, -0.3f, z}, {0.56f, -0.3f, z}, 0.25f, 20).Paint(dark);
        shape += Cylinder({0.56f, -0.3f, z}, {0.58f, -0.3f, z}, 0.1f, 12).Paint(theme.mutedText);
    }
    return shape;
}

/// Far under the world, where no other camera looks, with a camera that draws it into the dial.
void AddInclinometerStage(Node& scene, UIRect& frame) {
    constexpr Vector3 kStagePlace{0, -7000, 0};
    constexpr float kFaceRadius = 1.15f;  // m.
    const auto flat = Material::Make("unlit");
    Node& stage = scene.AddChild("InclinometerStage", kStagePlace);
    MeshRenderer::Add(
        stage, Cylinder({-1, 0, 0}, {-0.9f, 0, 0}, kFaceRadius, 40).Paint(kFace).ToMesh(), flat);
    Node& pivot = stage.AddChild("Pivot");
    pivot.AddComponent<Inclinometer>();
    MeshRenderer::Add(pivot, InclinometerTruck().ToMesh(), flat);

    Node& eye = stage.AddChild("InclinometerCamera");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = kFaceRadius;
    camera.farClipPlane = 10;
    camera.cullingMask = MaskOf(Layer::Gauge);
    camera.clear = Camera::Clear::DepthOnly;
    camera.depth = 5;
    camera.aspect = 1;
    camera.SetEnabled(false);
    auto& follow = eye.AddComponent<InclinometerCamera>();
    follow.target = pivot;
    follow.frame = frame;
    // Both nodes with a mesh need this layer, the one that the stage's camera draws.
    for (Node* node : {&stage, &pivot}) node->SetLayer(Layer::Gauge);
}

void AddInclinometer(Node& scene, const Slot& slot) {
    const Theme& theme = GetTheme();
    UISprite& face = AddSmallDial(slot, "Inclinometer");
    // The stage supplies the face, so this one is left clear and shows just its edge and the
    // marks.
    face.color = kClear;
    // A mark for every 15 degrees of slope, which the dial shows doubled.
    for (int mark = -3; mark <= 3; ++mark) {
        // Level is at the right, 90 degrees, and 15 degrees of slope is 30 further round; the red
        // ends, at 0 and 180, stand for 45 degrees either way.
        Hud::Tick(face, 90 + 30 * mark, 27, {1.5f, 5},
                  std::abs(mark) == 3 ? theme.danger : theme.mutedText);
    }
    AddInclinometerStage(scene, face);
}

}  // namespace

void AddDashboard(const Hud& hud) {
    const Theme& theme = GetTheme();
    const bool isMetric =
        SaveManager::LoadSettings().systemOfUnits == UnitsOfMeasure::SystemOfUnits::Metric;
    const Scale& scale = isMetric ? kMetric : kImperial;
    const Slot dock = hud.MovableDock("Dashboard", kit::kBottom, kDashSize, {0, -Hud::kGap});
    auto& dash = dock.GetNode().AddComponent<DashBoard>();
    dash.lerpSpeed = 8;

    // Moving the plate up cancels the dock's shift, so the plate stands 8 units higher than the
    // foot of the dial.
    UISprite& plate =
        kit::Box(dock.Aligned({kDashSize.x, kWingSize.y}, kit::kBottom).Moved({0, Hud::kGap}),
                 "Plate", theme.glass, theme.panelRadius);
    plate.edge = theme.edge;
    Slot left = Slot(plate).Aligned(kWingSize, kit::kLeft).Inset(10, 6);
    const std::vector<Slot> lamps = left.Left(32, 0).Cells(1, 3, 2);
    dash.ABS = AddLamp(lamps[0], "ABS", theme.accent);
    dash.TCS = AddLamp(lamps[1], "TCS", theme.accent);
    dash.ESP = AddLamp(lamps[2], "ESP", theme.accent);
    dash.digitalGear = AddReading(left, "Gear", "gear", 28, theme.accent);
    dash.odometer = AddReading(Slot(plate).Aligned(kWingSize, kit::kRightSide).Inset(12, 6),
                               "Odometer", scale.distanceName, 20, theme.text);

    const Slot dial = dock.Aligned(Vector2(kDialSize), kit::kBottom);
    AddSpeedometer(dash, dial, scale);
    dash.tachoMeterNeedleSprite = AddRevCounter(dial);
    // The instance is used at once, so the button must have been made before. The lamp fits into
    // the 110 degrees that the speed scale leaves open at the bottom.
    EBrakebutton::Instance()->indicator =
        AddLamp(Hud::Around(dial, 180, 52, {44, 15}), "PARK", theme.danger);
}

void AddAttitudeDials(const Hud& hud) {
    // Two square cells of 64 with a gap of 8 make 136 by 64; the shift of 80 puts them under the
    // row of tools with 16 between.
    const Vector2 size(2 * Hud::kButtonSize + Hud::kGap, Hud::kButtonSize);
    const Slot dock =
        hud.MovableDock("Dials", kit::kTopRight, size, {0, -Hud::kButtonSize - 2 * Hud::kGap});
    const std::vector<Slot> cells = dock.Cells(2, 1, Hud::kGap);
    AddInclinometer(hud.main.scene, cells[0]);
    AddCompass(cells[1]);
}

}  // namespace quib
