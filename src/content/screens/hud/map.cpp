/*
 * Builds the minimap: the map window with its markers, the button bars beside it, the opacity
 * slider, and the waypoint with its beacon in the world. Markers hang from a layer that is
 * measured in metres and turned half round, and their pins are made in advance, inactive. Minimap
 * gets handles to the parts of the window and NavMarker to those of the waypoint. AddMapLayer has
 * to run before AddWaypoint, which reads the waypoint's pin from the Minimap.
 */
#include "content/modeling/primitives.h"
#include "content/screens/hud/hud.h"
#include "controls/hud/minimap.h"
#include "controls/hud/nav_marker.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"

namespace quib {
namespace {

// The picture, kExtent metres wide, fills this window at a scale of 1.
constexpr float kWindowSize = Minimap::kExtent * Minimap::kUnitsPerMetre;
constexpr float kBarWidth = 64;
constexpr float kRowHeight = 52;
constexpr int kMarkersOfAKind = 32;
constexpr int kMostPlayers = 16;
constexpr float kGateMarkerSize = 11;  ///< Design units when zoomed out; they grow with the map.
constexpr Color kTimedColor = Color::Hex(0x4db5ff);
constexpr Color kChallengeColor = Color::Hex(0x2fd15f);
constexpr Color kCollectableColor = Color::Hex(0xffe14d);
constexpr Color kCashedOutColor = Color::Hex(0x8b949e);
constexpr Color kWaypointColor = Color::Hex(0xff4fa3);

/// A place on the map layer under which things are upright and measured in design units.
Slot AddPin(Node& layer, std::string name, Vector2 size) {
    // Undoes the frame in AddMapLayer: two half turns make a full one, and the scale of 1 /
    // kUnitsPerMetre cancels the frame's, so a size of 11 is 11 design units until the map is
    // zoomed.
    Node& pin = layer.AddChild(std::move(name), kZero, Euler(0, 0, 180));
    pin.SetLocalScale(Vector3(1 / Minimap::kUnitsPerMetre));
    pin.SetActive(false);
    return {pin, size};
}

MinimapMarker AddGateMarker(Node& layer) {
    const Slot pin = AddPin(layer, "Gate", Vector2(kGateMarkerSize));
    kit::Box(pin.Inset(-1), "Outline", kBlack.WithAlpha(0.7f), UISprite::kRound);
    return {kit::Box(pin, "Disc", kWhite, UISprite::kRound),
            Hud::Label(pin, "Number", "", 7, kBlack)};
}

Node& AddCollectableMarker(Node& layer) {
    const Slot pin = AddPin(layer, "Collectable", Vector2(6));
    kit::Box(pin, "Gem", kCollectableColor, 1).GetNode().SetLocalEulerAngles({0, 0, 45});
    return pin.GetNode();
}

TruckMarkerArrow AddArrow(Node& layer) {
    const Slot pin = AddPin(layer, "Arrow", Vector2(22));
    // The black icon is 4 units larger on each side, 30 across against 22, and is made first, so
    // that it edges the white one.
    for (const auto& [border, color] : {std::pair(-4.0f, kBlack.WithAlpha(0.75f)), {0, kWhite}}) {
        kit::Icon(pin.Inset(border), "Icon", "navigation", color)
            .GetNode()
            .SetLocalEulerAngles({0, 0, -90});
    }
    // The name hangs from the layer rather than the pin, so it doesn't turn with the arrow. It
    // needs a half turn of its own to stand upright in the frame.
    UILabel& name = Hud::Label(Slot(layer, Vector2()), "PlayerName", "", 13);
    name.shadow = kBlack;
    name.GetNode().SetLocalEulerAngles({0, 0, 180});
    return {pin.GetNode(), name};
}

void AddMapLayer(Minimap& map, const Slot& window) {
    map.panner = window.GetNode().AddChild("Panner");
    // Below this node, positions are in metres; its half turn is undone separately by the picture,
    // the pins and the names.
    Node& frame = map.panner->AddChild("Frame", kZero, Euler(0, 0, 180));
    frame.SetLocalScale(Vector3(Minimap::kUnitsPerMetre));
    Node& layer = frame.AddChild("Layer");
    map.mapAndMarkers = layer;
    map.mapSprite = Slot(layer, Vector2(Minimap::kExtent)).Add<UITexture>("Picture");
    map.mapSprite->GetNode().SetLocalEulerAngles({0, 0, 180});

    for (int i = 0; i < kMarkersOfAKind; ++i) {
        map.collectableMarkers.push_back(AddCollectableMarker(layer));
        map.timedGateMarkers.push_back(AddGateMarker(layer));
        map.challengeGateMarkers.push_back(AddGateMarker(layer));
    }
    const Slot waypoint = AddPin(layer, "WaypointIcon", Vector2(30));
    // Moved up so that the lower end of the icon marks the place rather than its middle: the box
    // of 30 runs from 2 below to 28 above.
    kit::Icon(waypoint.Moved({0, 13}), "Icon", "place", kWaypointColor).shadow = 1.5f;
    map.navMarker = waypoint.GetNode();
    for (int i = 0; i < kMostPlayers; ++i) map.arrows.push_back(AddArrow(layer));
    map.timedColors = {kTimedColor, Color::Hex(0xff8a1e), kCashedOutColor};
    map.challengeColors = {kChallengeColor, GetTheme().danger, kCashedOutColor};
    // Offsets are divided by the scale since the layer counts in metres.
    map.playerNameOffset = 22 / Minimap::kUnitsPerMetre;
    // The arrow's picture is heavier towards its tail, so its box is moved on until its point of
    // balance stands on the truck.
    map.arrowOffset = 1.3f / Minimap::kUnitsPerMetre;
}

UILabel& AddCounter(Slot slot, const char* name, Color color) {
    Hud::Label(slot.BottomRow(16, 0), "Caption", name, 10, color);
    return Hud::Label(slot, name, "", 16);
}

/// Gives a button a second icon, hidden, for its other state.
Node& AddOtherIcon(const UIButton& button, const char* icon, Color color) {
    const auto first = button.GetNode().Find("Icon")->GetComponent<UIRect>();
    // Copies the place and size of the first icon, so that the two can stand in for each other.
    const Slot place = Slot(button.GetNode(), first->size).Moved(first->GetNode().LocalPosition());
    Node& other = kit::Icon(place, "OtherIcon", icon, color).GetNode();
    other.SetActive(false);
    return other;
}

UIButton& AddButton(Slot& bar, const char* name, const char* icon, const char* caption = "") {
    // The bar comes by reference, so each call uses up 52 units and a gap, and the next button
    // lands underneath.
    UIButton& button = Hud::Button(bar.Row(kRowHeight, Hud::kGap), name, icon, caption);
    button.disabledColor = GetTheme().glass.WithAlpha(1);
    return button;
}

void AddViewButtons(Minimap& map, Slot bar) {
    const Theme& theme = GetTheme();
    map.zoomIn = AddButton(bar, "ZoomIn", "add");
    map.zoomOut = AddButton(bar, "ZoomOut", "remove");
    map.lockToArrow = AddButton(bar, "Centre", "location_searching", "Follow");
    map.unlocked = map.lockToArrow->GetNode().Find("Icon");
    map.locked = AddOtherIcon(*map.lockToArrow, "my_location", theme.accent);
    map.playerNamesButton = AddButton(bar, "Names", "label", "Names");
    map.playerNamesX = AddOtherIcon(*map.playerNamesButton, "close", theme.danger);
    map.playerMarkersButton = AddButton(bar, "Players", "people", "Players");
    map.playerMarkersX = AddOtherIcon(*map.playerMarkersButton, "close", theme.danger);
}

/// A column of light that is seen from across the world.
Node& AddBeacon(Node& scene) {
    constexpr float kReach = 6;
    Node& beacon = scene.AddChild("Waypoint");
    beacon.SetActive(false);
    beacon.SetLayer(Layer::IgnoreRaycast);
    const auto glow =
        Material::Make("unlit", {{"_Color", kWaypointColor.WithAlpha(0.55f)}}, Blend::Alpha);
    MeshRenderer::Add(beacon, Cone(-kUp, kUp * 300.0f, 0.8f, 2.5f, 16).ToMesh(), glow)
        .castsShadows = false;
    // A trigger reports contact without blocking it, so a truck can drive through the beacon.
    beacon.AddComponent<SphereCollider>().SetRadius(kReach).SetTrigger();
    beacon.AddComponent<NavMarkerCollision>();
    return beacon;
}

void AddWaypoint(const Hud& hud, const Minimap& map, Slot& bar) {
    auto& waypoint = hud.main.AddManager<NavMarker>("Navigation");
    waypoint.placeOnOffButton = AddButton(bar, "Marker", "add_location", "Marker");
    waypoint.markerOff = waypoint.placeOnOffButton->GetNode().Find("Icon");
    waypoint.markerOn = AddOtherIcon(*waypoint.placeOnOffButton, "location_off", kWaypointColor);
    waypoint.markerIcon = map.navMarker;
    waypoint.markerPhysical = AddBeacon(hud.main.scene);
    waypoint.flashSpeed = 0.3f;

    const Slot window = *map.window->GetComponent<UIRect>();
    // This blank button covers the map window. It is switched off at the end of this function, so
    // the window keeps its own touches until the button is shown.
    waypoint.highlightButton = kit::BlankButton(window, "TapArea", kit::Look::Plain);
    waypoint.highlightButton->hoverColor = kClear;
    Slot area = *waypoint.highlightButton->GetComponent<UIRect>();
    waypoint.flasher = kit::Box(area, "Flasher", kWhite.WithAlpha(0), 0);
    kit::FloatingText(area.Row(), "Prompt", "Tap the map to set a marker");
    area.GetNode().SetActive(false);
}

}  // namespace

void AddMinimap(const Hud& hud) {
    const Theme& theme = GetTheme();
    Node& layer = kit::Layer(hud.main.hud, "Minimap", Hud::kMapDepth);
    auto& map = layer.AddComponent<Minimap>();
    // A bar of 64 and a gap of 8 on both sides add 144 to the width. Once Left and Right have
    // taken theirs, the dock is down to the square of the window.
    const Vector2 size(kWindowSize + 2 * (kBarWidth + Hud::kGap), kWindowSize);
    Slot dock = kit::Dock(layer, "MapView", kit::kTop, size,
                          {-3 * Hud::kGap, -Hud::kButtonSize - Hud::kGap});
    map.minimapObject = dock.GetNode();
    map.Hide();

    Slot left = dock.Left(kBarWidth, Hud::kGap);
    AddViewButtons(map, dock.Right(kBarWidth, Hud::kGap));
    auto& window = dock.Add<UIPanel>("MapWindow");
    // Clipping cuts off the picture where panning or zooming carries it past the window.
    window.clips = window.isTouchable = true;
    map.window = window.GetNode();
    AddMapLayer(map, window);
    // The dock is just the window's square by now, so this frames the map without the bars, 2
    // units outside its edge.
    kit::Box(dock.Inset(-2), "Border", theme.panel, 4).lineWidth = 3;

    const Slot counters = kit::Box(left.Row(3 * kRowHeight, Hud::kGap), "Counters", theme.glass);
    const std::vector<Slot> rows = counters.Inset(2, Hud::kGap).Cells(1, 3);
    map.remainingTimedLabel = AddCounter(rows[0], "Races", kTimedColor);
    map.remainingChallengeLabel = AddCounter(rows[1], "Challenges", kChallengeColor);
    map.secretsLabel = AddCounter(rows[2], "Secrets", theme.mutedText);
    // Called at this point for two reasons: AddMapLayer has filled in navMarker, and the next free
    // row of the left bar is the one under the counters.
    AddWaypoint(hud, map, left);
    Hud::MakeControl(AddButton(left, "GoHome", "flag", "To start").GetNode(),
                     Hud::ControlType::GoHome);

    Slot opacity = kit::Box(dock.Aligned({160, 36}, kit::kBottomLeft).Moved(Vector2(Hud::kGap)),
                            "OpacityPlate", theme.glass);
    kit::Icon(opacity.Left(36, 0).Inset(8), "Icon", "opacity");
    map.slider = kit::Slider(opacity.Inset(4, 0), "Opacity");
}

}  // namespace quib
