/*
 * Builds the bar along the bottom of the main menu and the sliding panel behind each of its tabs,
 * both from the kTabs table. For each entry AddTab makes the button, AddPanel makes the panel and
 * runs the entry's screen builder, and a UIOnScreenControls component on the tab links the two.
 * Tabs that need a truck are also entered in main.modes, which holds the drive button and the
 * three hints as well. The order of the table matters: the first entry is the default tab, and the
 * hints count on Home and Trucks being the first two.
 */
#include "content/screens/tab_bar.h"

#include "content/screens/garage/garage_screens.h"
#include "content/screens/home_screen.h"
#include "content/screens/multiplayer/multiplayer_screens.h"
#include "content/screens/settings_screen.h"
#include "content/screens/travel_screen.h"
#include "content/ui/kit.h"
#include "controls/menu_cameras/menu_camera_element.h"
#include "garage/paint/color_main_menu_parts.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/main_menu_items.h"
#include "shell/menu/selected_menu_item.h"
#include "shell/menu/ui_on_screen_control_transitions.h"
#include "shell/menu/ui_on_screen_controls.h"
#include "shell/sound/menu_sounds.h"

namespace quib {
namespace {

/// What the player must have before a tab shows.
enum class Needs { Nothing, OwnTruck };
/// Whether a tab opens while there is something to pay for.
enum class Cart { Allowed, Blocks };

// `name` becomes the name of both the button's node and the panel, while `caption` is the text the
// player reads, so the two may differ, as with "Powertrain" and "Power".
struct TabSpec {
    const char* name;
    const char* caption;
    const char* icon;
    const char* view;  ///< Of the menu camera.
    Needs needs;
    Cart cart;
    void (*build)(MainScene& main, Node& holder);
};

// clang-format off
constexpr TabSpec kTabs[] = {
    {"Home",        "Home",       "home",           "Home",           Needs::Nothing,   Cart::Allowed, BuildHomeScreen},

    {"Trucks",      "Trucks",     "local_shipping", "TruckSelection", Needs::Nothing,   Cart::Blocks,  BuildTrucksScreen},
    {"Parts",       "Parts",      "build",          "Parts",          Needs::OwnTruck,  Cart::Allowed, BuildPartsScreen},
    {"Paint",       "Paint",      "format_paint",   "Paint",          Needs::OwnTruck,  Cart::Allowed, BuildPaintScreen},
    {"Suspension",  "Suspension", "swap_vert",      "Suspension",     Needs::OwnTruck,  Cart::Allowed, BuildSuspensionScreen},
    {"Tires",       "Tires",      "album",          "Tires",          Needs::OwnTruck,  Cart::Allowed, BuildTiresScreen},
    {"Powertrain",  "Power",      "flash_on",       "Powertrain",     Needs::OwnTruck,  Cart::Allowed, BuildPowertrainScreen},

    {"Travel",      "Travel",     "explore",        "Travel",         Needs::OwnTruck,  Cart::Blocks,  BuildTravelScreen},

    {"Multiplayer", "Friends",    "people",         "Multiplayer",    Needs::OwnTruck,  Cart::Blocks,  BuildMultiplayerScreen},

    {"Settings",    "Settings",   "settings",       "Settings",       Needs::Nothing,   Cart::Allowed, BuildSettingsScreen},
};
// clang-format on

constexpr Vector2 kBarSize{928, 80};
constexpr float kDriveWidth = 134;
constexpr float kTabRadius = 12;
constexpr float kBadgeSize = 42;
constexpr float kIconSize = 26;
constexpr float kCaptionHeight = 18;
constexpr float kSlideDistance = 720;

// Makes a tab's panel, with one tween to slide it in and another to slide it out, and builds the
// screen into a holder inside it. The transitions component goes on last, when both tweens and the
// screen exist.
UIOnScreenControlTransitions& AddPanel(MainScene& main, Node& panels, const TabSpec& spec) {
    using Transitions = UIOnScreenControlTransitions;
    Node& panel = panels.AddChild(spec.name);
    auto& show = panel.AddComponent<TweenPosition>();
    auto& hide = panel.AddComponent<TweenPosition>();
    // Opening starts 720 below the resting place and closing ends there, so the panel leaves the
    // way it came.
    show.from = hide.to = -kUp * kSlideDistance;
    // Both tweens are of the same type on the same node, so the group is what tells them apart.
    show.group = Transitions::kShowGroup;
    hide.group = Transitions::kHideGroup;
    hide.duration = 0.15f;
    hide.easing = Easing::In;

    Node& holder = kit::Layer(panel, "Holder");
    // The holder must end above the bar yet still reach the top of the window. Shrinking it by
    // half of `covered` at either end and raising it by the same half does that: with a gap of 12,
    // `covered` is 92, the bottom edge rises by 46 + 46 and the top edge by 46 - 46 = 0.
    const float covered = kBarSize.y + GetTheme().gap;
    holder.GetComponent<UIAnchor>()->margin.y = covered / 2;
    holder.GetComponent<UIRect>()->offset.y = covered / 2;
    if (spec.build) spec.build(main, holder);
    return panel.AddComponent<Transitions>();
}

// The two sprites that AddTab goes on to colour and animate; the nodes own them.
struct Face {
    UISprite& badge;
    UISprite& icon;
};

// Stacks a round badge with an icon over a caption, for locked and unlocked tabs alike.
Face AddFace(const Slot& slot, const char* icon, const char* caption, Color ink) {
    // The height is 42 + 18 + 2 = 62: the badge's row takes 42 and a gap of 2, which leaves 18 for
    // the caption.
    Slot face = slot.Aligned({slot.Size().x, kBadgeSize + kCaptionHeight + 2});
    const Slot top = face.Row(kBadgeSize, 2).Aligned(Vector2(kBadgeSize));
    UILabel& label = kit::Text(face, "Label", caption, GetTheme().caption, Align::Center);
    label.style.size = 12.5f;
    label.style.letterSpacing = 0;
    label.color = ink;
    UISprite& badge = kit::Box(top, "Badge", GetTheme().popup, UISprite::kRound);
    return {badge, kit::Icon(Slot(badge).Aligned(Vector2(kIconSize)), "Icon", icon, ink)};
}

MainMenuItem& AddTab(MainScene& main, const Slot& cell, const TabSpec& spec) {
    const Theme& theme = GetTheme();
    // What shows while the tab is hidden.
    if (spec.needs != Needs::Nothing)
        AddFace(cell.Group("Locked"), "lock", spec.caption, theme.mutedText.Scaled(0.55f));

    // Each of the two reasons to hide a tab has a node of its own.
    const Slot place = cell.Group("Unlocked");
    UIButton& button = kit::BlankButton(place, spec.name, kit::Look::Plain);
    Node& node = button.GetNode();
    // The outer node goes into one list and the button's own node into the other. A tab shows
    // while both are active, so switching one back on can't undo the other.
    if (spec.needs == Needs::OwnTruck) {
        main.modes.firstPlayButtonsToTurnOff.push_back(place.GetNode());
        main.modes.trucksNotUnlockedButtons.push_back(node);
    }

    // The tab plays its tweens as it opens and closes.
    UISprite& plate =
        kit::Box(*node.GetComponent<UIRect>(), "Plate", kWhite.WithAlpha(0.2f), kTabRadius);
    // Nothing has played yet, so the plate is put at the tween's starting state here.
    plate.GetNode().AddComponent<TweenAlpha>().ResetToBeginning();
    const Face face = AddFace(*node.GetComponent<UIRect>(), spec.icon, spec.caption, theme.text);
    face.badge.edge = theme.edge;
    face.badge.GetNode().AddComponent<TweenScale>().to = Vector3(1.08f);
    button.target = face.badge;
    auto& colors = node.AddComponent<ColorMainMenuParts>();
    colors.uiSprite = face.badge;
    colors.uiLogoSprite = face.icon;
    // The component is looked up, not added, so kit::BlankButton must already have put one on the
    // node.
    node.GetComponent<MenuSoundsElement>()->soundType = MenuSoundsElement::MenuSoundType::Woosh;

    node.AddComponent<MenuCameraElement>().cameraName = spec.view;

    auto& item = node.AddComponent<MainMenuItem>();
    item.canBeBlockedByFullCart = spec.cart == Cart::Blocks;
    // The lambda refers to the component itself, not to the local name, so it remains valid after
    // this function returns.
    button.onPress.Subscribe(&item, [&item] { item.Open(); });
    return item;
}

// Frames the default tab and puts a small accent bar at its foot.
void AddHighlight(Node& tab) {
    UISprite& frame = kit::Box(Slot(tab, Vector2()), "Highlight", kWhite, kTabRadius);
    frame.lineWidth = 2;
    // The frame starts with no size, so the mark is placed by the bar's height: -80 / 2 + 3 = -37
    // from the centre, or 3 above the bar's lower edge.
    kit::Box(Slot(frame).Aligned({28, 4}).Moved({0, -kBarSize.y / 2 + 3}), "Mark",
             GetTheme().accent, UISprite::kRound);
    auto& highlight = frame.GetNode().AddComponent<SelectedMenuItem>();
    highlight.colorChangeSpeed = 1;
    highlight.additionalSize = {};
}

/// A ripple around a control. Unlike a bubble it covers nothing of the screen above the bar.
Node& AddRipple(const Slot& slot, std::string name) {
    const Theme& theme = GetTheme();
    UISprite& ring = kit::Box(slot, std::move(name), kWhite, theme.panelRadius);
    ring.lineWidth = 4;
    Node& node = ring.GetNode();
    auto& spread = node.AddComponent<TweenScale>();
    auto& fade = node.AddComponent<TweenAlpha>();
    spread.to = Vector3(1.22f);
    fade.from = 1;
    // The ring is fully faded when it reaches its largest size, so its jump back to the start of
    // the loop isn't seen.
    fade.to = 0;
    fade.easing = Easing::In;
    // Reaches both tweens through their base type. They need the same duration to stay in step,
    // and they play when enabled because the hints start out inactive.
    for (const Handle<UITween>& tween : node.GetComponents<UITween>()) {
        tween->duration = 1;
        tween->style = UITween::Style::Loop;
        tween->playsWhenEnabled = true;
    }
    return node;
}

void AddHints(MainMenuButtons& modes, const Slot& home, const Slot& trucks, const Slot& drive) {
    // The trucks' hint stays while their row is open above the bar, so it too is a ripple.
    modes.homeTutorial = AddRipple(home, "HomeHint");
    modes.truckTutorial = AddRipple(trucks, "TruckHint");
    modes.startTutorial = AddRipple(drive, "DriveHint");
    // The hints wait switched off; main.modes keeps the handles by which they can be shown.
    for (const Handle<Node>& hint : {modes.homeTutorial, modes.startTutorial, modes.truckTutorial})
        hint->SetActive(false);
}

}  // namespace

void AddTabBar(MainScene& main) {
    Node& panels = main.menu.AddChild("Panels");
    Slot bar = kit::Dock(main.menu, "Bar", kit::kBottom, kBarSize);

    // The drive button's share is cut from the bar first, and the tabs divide what remains.
    const Slot driveSlot = bar.Right(kDriveWidth);
    UIButton& drive = kit::Button(driveSlot, "Drive", "DRIVE", kit::Look::Primary, "play_arrow");
    drive.GetComponent<UISprite>()->cornerRadius = GetTheme().panelRadius;
    drive.GetNode().SetActive(false);
    main.modes.drive = drive;

    auto& tabs = main.AddManager<MainMenuItems>("TabBar");
    const std::vector<Slot> cells = kit::Card(bar, "Tabs", 4).Cells(std::size(kTabs), 1, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        MainMenuItem& item = AddTab(main, cells[i], kTabs[i]);
        item.GetNode().AddComponent<UIOnScreenControls>().onScreenControls =
            AddPanel(main, panels, kTabs[i]);
        tabs.items.push_back(item);
    }
    tabs.defaultItem = tabs.items.front();
    // Every garage entry puts away what the other tabs had open before the default one opens.
    auto& others = tabs.GetNode().AddComponent<UIGroupOnScreenControls>();
    // The two lists run in parallel: the same index in both stands for the same tab. With ten tabs
    // they hold nine entries, as the default is left out.
    for (const Handle<MainMenuItem>& item : tabs.items) {
        if (item == tabs.defaultItem) continue;
        others.menuItems.push_back(item->GetNode());
        others.onScreenControls.push_back(
            item->GetComponent<UIOnScreenControls>()->onScreenControls);
    }
    AddHighlight(tabs.defaultItem->GetNode());
    // Cells 0 and 1 are Home and Trucks by their place in kTabs, so moving those entries would
    // move the hints to other tabs.
    AddHints(main.modes, cells[0], cells[1], driveSlot);
}

}  // namespace quib
