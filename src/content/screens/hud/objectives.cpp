// The money, and everything of a gate run.
#include "content/objectives/gate_models.h"
#include "content/screens/hud/hud.h"
#include "controls/cameras/gameplay_camera.h"
#include "objectives/guidance/current_objective_stats_gui.h"
#include "objectives/guidance/objective_arrow.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr int kPanelDepth = 8;
constexpr Color kShadow = kBlack.WithAlpha(0.7f);

/// A dock that slides in from `away`. Returns the room on its holder.
Slot SlidingDock(Node& layer, std::string name, Vector2 size, Vector2 shift, Vector2 away) {
    using Panel = UIOnScreenControlTransitions;
    // The returned slot lies on the Holder, not on the dock, so whatever a caller adds stays
    // hidden until the Holder is switched on. The tweens and the transitions component sit on the
    // dock above it, which is left active.
    const Slot dock = kit::Dock(layer, std::move(name), kit::kMiddle, size, shift);
    // Each group gets its own tween with one end set: the show tween starts at `away`, the hide
    // tween finishes there, and the other end keeps the component's default. With `away` at {0,
    // -320} the panel comes up from 320 below and later drops back there.
    for (const int group : {Panel::kShowGroup, Panel::kHideGroup}) {
        auto& slide = dock.GetNode().AddComponent<TweenPosition>();
        slide.group = group;
        (group == Panel::kShowGroup ? slide.from : slide.to) = Vector3(away, 0);
    }
    dock.GetNode().AddComponent<Panel>();
    const Slot holder = dock.Group("Holder");
    holder.GetNode().SetActive(false);
    return holder;
}

/// A big text that moves to its place when it is played, and fades after `seconds`.
UILabel& AddFlash(const Slot& slot, std::string name, float size, Color color, float seconds) {
    UILabel& label = kit::Text(slot, std::move(name), "", GetTheme().hero, Align::Center);
    label.style.size = size;
    label.color = color;
    label.shadow = kShadow;
    Node& node = label.GetNode();
    auto& move = node.AddComponent<TweenPosition>();
    // The place the layout gave the label is read here as the goal, so the label must already be
    // where it belongs. The start is the same point raised by 40, which makes the text drop into
    // place.
    move.to = node.LocalPosition();
    move.from = move.to + kUp * 40.0f;
    auto& fade = node.AddComponent<TweenAlpha>();
    // The tween's default ends run towards visible; swapped, they run towards invisible. The delay
    // below then keeps the text at full strength for `seconds` before the fade begins.
    std::swap(fade.from, fade.to);
    fade.delay = seconds;
    // The same label is shown again and again, so a play has to start from the beginning and not
    // from the faded end of the last one.
    node.AddComponent<UIPlayTween>().resetsOnPlay = true;
    node.SetActive(false);
    return label;
}

void AddMoney(Node& hud, OnScreenMessageManager& messages) {
    const Theme& theme = GetTheme();
    // The dock starts one button and one gap in from the corner, which leaves that corner free. A
    // slot shrinks as pieces are cut from it: the trophy button takes the left end and the purse
    // gets whatever remains, so the order of the cuts is the layout.
    Slot row = kit::Dock(hud, "Wallet", kit::kTopLeft, {228, Hud::kButtonSize},
                         {Hud::kButtonSize + Hud::kGap, 0});
    messages.trophyButton =
        Hud::Button(row.Left(Hud::kButtonSize, Hud::kGap), "Trophies", "emoji_events", "Awards");
    Slot purse = Slot(kit::Box(row, "Purse", theme.glass)).Inset(10, 7);
    kit::Icon(purse.Left(30, 8), "Coin", "monetization_on", theme.accent);
    messages.moneyLabel = kit::Text(purse.Row(30, 0), "Money", "", theme.value);
    kit::Text(purse.Left(11, 0), "Times", "×", theme.caption);
    messages.multiplierLabel = kit::Text(purse, "Multiplier", "", theme.caption);

    // Of the height of 104 the amount takes 68, which leaves the 36 that the factor needs. Played
    // together, the factor starts to fade after 1.3 seconds and the amount stays until 2.5.
    Slot reward = kit::Dock(hud, "Reward", kit::kMiddle, {320, 104}, {0, 105});
    messages.moneyCollectedMessage = AddFlash(reward.Row(68, 0), "Amount", 60, theme.accent, 2.5f);
    UILabel& factor =
        AddFlash(reward.Aligned({76, 36}).Moved({8, 0}), "Factor", 28, theme.text, 1.3f);
    // The sign is laid out on the factor label itself, so it moves and disappears with it and the
    // manager needs to play only one node.
    kit::FloatingText(Slot(factor).Aligned({20, 36}, kit::kLeft).Moved({-14, 0}), "Times", "×",
                      theme.title);
    messages.multiplierMessage = factor;
}

void AddRunStats(Node& hud) {
    const Theme& theme = GetTheme();
    UISprite& plate =
        kit::Box(kit::Dock(hud, "RunDock", kit::kTop, {300, Hud::kButtonSize}), "Run", theme.glass);
    auto& stats = plate.GetNode().AddComponent<CurrentObjectiveStatsGUI>();
    Slot room = Slot(plate).Inset(14, 7);
    // Cut before the two groups below, so that both are laid out in the room left of the gate
    // count.
    Slot gates = room.Right(70);
    stats.gates = kit::Text(gates.Row(30, 0), "Gates", "", theme.value, Align::End);
    kit::Text(gates, "Caption", "GATES", theme.caption, Align::End);

    // A group covers its slot without using it up, so Challenge and Timed lie on top of each other
    // and are meant to be shown one at a time. The stats component gets both nodes for that.
    Slot challenge = room.Group("Challenge");
    stats.challenge = challenge.GetNode();
    kit::Icon(challenge.Left(34), "Icon", "terrain", theme.good);
    kit::Text(challenge, "Title", "Challenge", theme.value);

    Slot timed = room.Group("Timed");
    stats.timed = timed.GetNode();
    kit::Icon(timed.Left(34), "Icon", "timer", theme.accent);
    stats.time = kit::Text(timed.Row(30, 0), "Time", "", theme.value);
    kit::Text(timed.Left(36, 0), "Caption", "PAR", theme.caption);
    stats.parTime = kit::Text(timed, "ParTime", "", theme.caption);
    plate.GetNode().SetActive(false);
}

void AddObjectiveArrow(MainScene& main) {
    // The arrow is a node of the 3D scene while its distance plate belongs to the HUD. The
    // ObjectiveArrow component holds references to both halves.
    Node& node = main.scene.AddChild("ObjectiveArrow");
    Node& shape = node.AddChild("Shape");
    const auto material = Material::Make("lit", {{"_Emission", 0.35f}, {"_Gloss", 0.3f}});
    // A guide that the truck's own cab or a crest ahead hid would fail when it is wanted most.
    material->queue = RenderQueue::Overlay;
    // Being drawn late is not enough: with the depth test on, nearer things already drawn would
    // still cut into the arrow.
    material->testsDepth = false;
    MeshRenderer::Add(shape, GuideArrowShape().ToMesh(), material).castsShadows = false;
    // The pop scales the outer node from 1.6, and the component below is handed the inner Shape,
    // so the tween does not touch the shape's own transform.
    node.AddComponent<TweenScale>().from = Vector3(1.6f);
    node.AddComponent<UIPlayTween>().resetsOnPlay = true;

    auto& arrow = node.AddComponent<ObjectiveArrow>();
    arrow.shape = shape;
    // The shift is the height of the run plate plus one gap, which puts the distance just below
    // that plate at the top of the window. A change to the plate's height has to be made here too.
    Slot dock =
        kit::Dock(main.hud, "Guidance", kit::kTop, {72, 26}, {0, -Hud::kButtonSize - Hud::kGap});
    const Slot plate = kit::Box(dock, "Distance", GetTheme().glass, UISprite::kRound);
    arrow.distancePlate = plate.GetNode();
    arrow.distanceToNextObjective = Hud::Label(plate, "Metres", "", 17);
}

void AddRaceFlow(Node& hud, OnScreenMessageManager& messages) {
    Node& front = kit::Layer(hud, "RaceFlow", kPanelDepth);
    messages.countdown =
        AddFlash(kit::Dock(front, "CountdownDock", kit::kMiddle, {400, 150}, {0, 90}), "Countdown",
                 130, GetTheme().accent, 0.65f);
    // The button hangs on the Holder of its dock, so it is out of sight until the offer slides in
    // from below.
    messages.startRace = kit::Button(SlidingDock(front, "Offer", {240, 68}, {0, -110}, {0, -320}),
                                     "StartRace", "Start", kit::Look::Primary, "flag");

    // Four rows: the title and the three buttons. Another button needs a larger count here.
    Slot card = kit::Card(SlidingDock(front, "PausePanel", {340, kit::CardHeight(4)}, {}, {0, 520}),
                          "Card");
    // SlidingDock returns the Holder, but the transitions component is on the dock above it, so
    // the dock is looked up by the name given just before. The two names must stay the same.
    messages.pausedRace =
        front.FindDeep("PausePanel")->GetComponent<UIOnScreenControlTransitions>();
    kit::Title(card.Row(), "Paused", "pause");
    messages.resumeRace =
        kit::Button(card.Row(), "Resume", "Resume", kit::Look::Primary, "play_arrow");
    messages.restartRace =
        kit::Button(card.Row(), "Restart", "Restart", kit::Look::Normal, "replay");
    messages.stopRace = kit::Button(card.Row(), "Stop", "Give up", kit::Look::Normal, "close");
}

void AddMultiplierDialog(Node& overlay, OnScreenMessageManager& messages) {
    kit::DialogParts dialog =
        kit::Dialog(overlay, "MultiplierMessage", "Your multiplier", {560, 310});
    messages.multiplierMessageDialog = dialog.node;
    // The button row is cut from the body first; the message then fills what is left above it.
    messages.multiplierMessageClose =
        kit::Button(dialog.body.BottomRow(), "OK", "Got it", kit::Look::Primary);
    kit::Text(dialog.body, "Message",
              "Everything you earn is multiplied by the figure under your money. A course that you "
              "have beaten still pays half, so come back any time.",
              GetTheme().paragraph);
}

}  // namespace

void AddObjectivePanels(const Hud& hud) {
    MainScene& main = hud.main;
    // The manager may already be on the HUD, in which case that one is filled in. The functions
    // below store their labels and buttons in it, so all of them must get this same instance.
    auto& messages = main.hud.GetOrAddComponent<OnScreenMessageManager>();
    messages.mainMenuButton = main.modes.mainMenu;
    AddMoney(main.hud, messages);
    AddRunStats(main.hud);
    AddObjectiveArrow(main);
    AddRaceFlow(main.hud, messages);
    // The key caps dereference buttons that the calls before them have just stored, so each cap
    // has to come after the function that creates its button.
    hud.AddKeyCap(*messages.startRace, "Enter", "Y");
    hud.AddKeyCap(*messages.resumeRace, "Esc", "Start");
    AddMultiplierDialog(main.overlay, messages);
    hud.AddKeyCap(*messages.multiplierMessageClose, "Enter", "Y");
}

}  // namespace quib
