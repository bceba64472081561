// The game's driving screen and cameras on a bare plain, with the panels that tune them.
#include "content/cameras.h"
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "content/screens/controls_screen.h"
#include "content/screens/hud/hud.h"
#include "content/trucks/trucks.h"
#include "controls/analog/on_screen_controls.h"
#include "controls/cameras/camera_bobble.h"
#include "controls/cameras/chase_cameras.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/hud/gauges.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "shell/tutorial_gui.h"
#include "workshop/controls/fly_camera.h"
#include "workshop/controls/follow_cam_gui.h"
#include "workshop/controls/new_steer_buttons.h"
#include "workshop/controls/stock_truck.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

/// A ball on a cord behind the windscreen, for the cab camera to look at.
void HangCharm(Node& truck) {
    // kFromEye places the top of the cord, which is the node's own origin, and kBall hangs the
    // weight 0.14 m under it. The eye's position is first brought into the truck's frame, so the
    // offset counts along the truck's axes however the truck stands.
    constexpr Vector3 kFromEye{0.3f, 0.16f, 0.5f};
    constexpr Vector3 kBall{0, -0.14f, 0};
    constexpr float kSwing = 50;  // Degrees.
    const Node& eye = truck.GetComponentInChildren<CameraBobble>(Search::All)->GetNode();
    Node& charm = truck.AddChild("Charm", truck.InverseTransformPoint(eye.Position()) + kFromEye);
    // Off until the end, so that the body and the joint wake with mass, connected body and limits
    // already set. This runs from Awake, when the scene is live.
    charm.SetActive(false);
    Shape shape = Sphere(kBall, 0.02f).Paint(GetTheme().accent);
    shape += Cylinder(kZero, kBall, 0.002f).Paint(kBlack);
    MeshRenderer::Add(charm, shape.ToMesh(), Material::Make("lit", {{"_Gloss", 0.6f}}));

    auto& body = charm.AddComponent<Rigidbody>();
    body.SetMass(0.1f);
    // The weight sits at the ball and not at the node's origin, which makes the charm hang and
    // swing like a pendulum.
    body.SetCenterOfMass(kBall);
    // Far more than the ball alone would have: 0.4 * 0.1 kg * (0.02 m)^2 is 0.000016, so this is
    // about sixty times as much and slows the swing.
    body.SetInertia(Vector3(0.001f));
    body.angularDrag = 3;
    auto& joint = charm.AddComponent<ConfigurableJoint>();
    joint.connectedBody = truck.GetComponent<Rigidbody>();
    // Axes 0 and 2 tip the cord fore and aft and sideways, by 50 degrees at most. Axis 1, the
    // twist about the cord, keeps the joint's default.
    joint.angular[0] = joint.angular[2] = JointAxis::Limited(-kSwing, kSwing);
    charm.AddComponent<CameraBobbleElement>();
    charm.SetActive(true);
}

// Spawns the truck in Awake, so that it is there by the time a Start such as FollowCamGui's looks
// for the player's truck. The managers must be awake by then, and TruckOffers must not be empty.
class Cockpit final : public Component {
public:
    Handle<InclinometerCamera> sideView;

    void Awake() override {
        sideView->target = SpawnStockTruck(TruckOffers().front().name);
        HangCharm(*sideView->target);
    }
};

void AddFollowPanel(Slot panel) {
    // Each slider gives a share of the last number, so with 15 for the distance a slider at 0.4
    // means 6 m. The pointer to member lets one FollowCamGui serve all the rows.
    constexpr std::tuple<const char*, float CameraFollow::*, float> kFields[] = {
        {"Look height", &CameraFollow::cameraLookTargetHeight, 4},
        {"Height", &CameraFollow::cameraHeight, 8},
        {"Distance", &CameraFollow::distance, 15},
        {"Swing", &CameraFollow::rotationDampening, 12},
        {"Catch-up", &CameraFollow::distanceDampening, 60},
    };
    auto& tuner = panel.GetNode().AddComponent<FollowCamGui>();
    for (const auto& [caption, field, max] : kFields) {
        Slot row = panel.Row(44);
        // Left empty here; FollowCamGui::Start writes the first number into it.
        UILabel& value = kit::Text(row.Right(56), "Value", "", GetTheme().value, Align::End);
        tuner.rows.push_back({field, max, kit::SliderRow(row, caption, caption), value});
    }
}

void AddSteerPanel(Slot panel) {
    auto& test = panel.GetNode().AddComponent<NewSteerButtons>();
    test.newSteerToggle = kit::ToggleRow(panel.Row(), "NewSteer", "Test buttons");
    // Both test buttons share one group, because ToggleNewSteer shows and hides them through that
    // single node.
    const Slot pair = panel.Row().Group("TestButtons");
    test.steerLeft = kit::IconButton(pair.Columns(2)[0], "TestLeft", "chevron_left");
    test.steerRight = kit::IconButton(pair.Columns(2)[1], "TestRight", "chevron_right");
    test.newSteer = pair.GetNode();
    // Climbs two levels from the HUD's left button to the node that is hidden as the old steering.
    // It therefore depends on how the HUD nests its buttons, and on AddHud having run before this
    // panel is built.
    test.oldSteer = ControlButtons::Of(Hud::ControlType::Left)->GetNode().Parent()->Parent();
    test.readout = kit::Text(panel.Row(100), "Readout", "", GetTheme().paragraph);

    const Slot well =
        kit::Box(panel.Aligned(Vector2(170)), "Stick", GetTheme().control, UISprite::kRound);
    UISprite& knob =
        kit::Box(well.Aligned(Vector2(70)), "Knob", GetTheme().accent, UISprite::kRound);
    knob.isTouchable = true;
    knob.GetNode().AddComponent<OnScreenStickX>().controlPath = "<Gamepad>/leftStick";
}

void AddFlyPanel(Node& scene, Slot panel) {
    Node& flyer = scene.AddChild("Flyer", {0, 3, -8});
    // Off at first, since FlyCamera hides the truck when it is enabled and shows it again when
    // disabled. Switching the node is thus all that the toggle has to do.
    flyer.SetActive(false);
    // Above the side view's depth of 1, so the flying view is drawn over it.
    flyer.AddComponent<Camera>().depth = 2;
    flyer.AddComponent<FlyCamera>();
    kit::ToggleRow(panel.Row(), "Flying", "Fly").onChange.Subscribe(&flyer, [&flyer](bool isOn) {
        flyer.SetActive(isOn);
    });
    kit::Text(panel.Row(90), "Help", "Arrows move, W and S climb, IJKL turn, and N freezes time.",
              GetTheme().paragraph);
}

// Returns the camera without a target, which Cockpit fills in once the truck exists. The toggle
// goes on the bottom row of a panel that it shares with the flying controls.
InclinometerCamera& AddSideView(Node& scene, Slot panel) {
    Node& node = scene.AddChild("SideView");
    node.SetActive(false);
    auto& camera = node.AddComponent<Camera>();
    camera.depth = 1;
    // A share of the screen: from 0.75 to 0.99 across and from 0.5 to 0.74 up, which leaves a
    // narrow margin at the right edge.
    camera.viewport = {0.75f, 0.5f, 0.24f, 0.24f};
    kit::ToggleRow(panel.BottomRow(), "SideView", "Side view")
        .onChange.Subscribe(&node, [&node](bool isOn) { node.SetActive(isOn); });
    return node.AddComponent<InclinometerCamera>();
}

/// A tab for each name, the first of which shows nothing.
std::vector<Slot> AddPanels(Node& menu, const std::vector<std::string>& names) {
    const auto tabs = kit::Choice(
        kit::Card(kit::Dock(menu, "TabDock", kit::kTop, {560, 52}), "Card", 4), "Tabs", names);
    const Slot dock = kit::Dock(menu, "PanelDock", kit::kTop, {560, 514}, {0, -60});
    std::vector<Slot> panels;
    // Starts at 1 because the first tab has no card, so panels[i - 1] belongs to names[i] and the
    // result is one shorter than the names. The handler captures the card's node and not the Slot,
    // which may move as the vector grows.
    for (size_t i = 1; i < names.size(); ++i) {
        Node& card = panels.emplace_back(kit::Card(dock, names[i] + "Panel")).GetNode();
        card.GetComponent<UISprite>()->color = GetTheme().glass;
        card.SetActive(false);
        tabs[i]->onChange.Subscribe(&card, [&card](bool isOn) { card.SetActive(isOn); });
    }
    return panels;
}

void BuildCockpit(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 2000);
    AddRamp(scene, {-30, 0, 40}, 25, 6);
    AddGameplayCamera(scene).GetNode().SetActive(true);

    Node& managers = scene.AddChild("Managers");
    AddTruckManagers(scene);

    // The driving screen is built around the mode switch and its hints, but runs without them.
    Node& garage = managers.AddChild("Garage");
    Node& screen = kit::Screen(scene, "UI");
    MainScene main{scene,
                   managers,
                   kit::Layer(screen, "Hud"),
                   kit::Layer(screen, "Menu", 10),
                   kit::Layer(screen, "Overlay", 70),
                   garage.AddComponent<MainMenuButtons>(),
                   garage.AddComponent<TutorialGUI>()};
    main.hints.wheelTutorial = garage.AddChild("WheelHint");
    main.hints.throttleTutorial = garage.AddChild("ThrottleHint");
    AddHud(main);
    // The mode switch, the tutorial and both hints go with this node. What follows may use the
    // other members of main, but not those.
    garage.DestroyNow();

    // "Drive" is the empty tab, so panels[0] is "Controls" and panels[4] is "Fly". A name added in
    // the middle shifts the indices below.
    const std::vector<Slot> panels =
        AddPanels(main.menu, {"Drive", "Controls", "Cameras", "Follow", "Steer", "Fly"});
    BuildControlsBlock(main, panels[0]);
    BuildCamerasBlock(main, panels[1]);
    AddFollowPanel(panels[2]);
    AddSteerPanel(panels[3]);
    AddFlyPanel(scene, panels[4]);
    // The side view is assigned after AddComponent has returned, so Cockpit's Awake has to come
    // later than this function; it uses sideView unchecked.
    scene.AddChild("Cockpit").AddComponent<Cockpit>().sideView = AddSideView(scene, panels[4]);
}

const WorkshopScene kScene("cockpit",
                           "The driving screen and the cameras, with panels to tune them",
                           BuildCockpit);

}  // namespace
}  // namespace quib
