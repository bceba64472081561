/*
 * Builds the node tree that the garage and the HUD live in. AddLayers runs first and makes the
 * managers' node and the three UI layers; the MainScene it returns is a bundle of references into
 * that tree. BuildMainScene hands this bundle, or one node of it, to each further builder, which
 * hangs its own parts there and fills in the handles of the shared components. The builders with a
 * body here cover the driving hints, the save notice and the friends' log-in button.
 */
#include "content/scenes/main_scene.h"

#include "content/cameras.h"
#include "content/scenes/shell_sounds.h"
#include "content/scenes/world_managers.h"
#include "content/screens/account/account_dialog.h"
#include "content/screens/achievements_screen.h"
#include "content/screens/garage/garage_screens.h"
#include "content/screens/hud/hud.h"
#include "content/screens/loading_screen.h"
#include "content/screens/multiplayer/multiplayer_screens.h"
#include "content/screens/tab_bar.h"
#include "content/ui/kit.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "online/dialog/cloud_save_dialog_ui.h"
#include "shell/gui_switches.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/save_notice_gui.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kAboveWinchCursor = 170;  ///< Design units.
// Menu must stay below Overlay, because MainScene promises its layers from back to front. The
// focus ring's screen uses 1000 to lie above both.
constexpr int kMenuDepth = 10;
constexpr int kOverlayDepth = 70;

MainScene AddLayers(Node& scene) {
    Node& managers = scene.AddChild("Managers");
    Node& screen = kit::Screen(scene, "UI");
    Node& modes = managers.AddChild("Modes");
    // The initialisers are matched to MainScene's members by position and run from left to right,
    // so a member moved there must be moved here too.
    const MainScene main{scene,
                         managers,
                         kit::Layer(screen, "Hud"),
                         kit::Layer(screen, "Menu", kMenuDepth),
                         kit::Layer(screen, "Overlay", kOverlayDepth),
                         modes.AddComponent<MainMenuButtons>(),
                         modes.AddComponent<TutorialGUI>()};
    // `main` is const, but that covers only its references; the components behind them can still
    // be filled in.
    main.modes.gameplayUI = main.hud;
    main.modes.panel = main.menu.GetComponent<UIPanel>();
    modes.AddComponent<DriveAndMenuButton>();
    modes.AddComponent<TurnOffGameplayGUI>().gui = main.hud;
    main.menu.AddComponent<TurnOffMenuGUI>();
    return main;
}

/// The controls move the hints for the wheel and the throttle onto themselves.
void AddDrivingHints(MainScene& main) {
    const Slot middle(kit::Layer(main.hud, "Hints"), Vector2());
    // Makes a hint that starts hidden and returns its node, ready to be put in a handle of
    // `main.hints`. Both hints share the one place in the middle.
    const auto add = [&](std::string name, std::string text) -> Node& {
        Node& hint = kit::Hint(middle, std::move(name), std::move(text), kit::kBottom);
        hint.SetActive(false);
        return hint;
    };
    // The driving screen words it for the device in use.
    Node& winch = middle.GetNode().AddChild("WinchHint", kUp * kAboveWinchCursor);
    winch.SetActive(false);
    main.hints.winchTutorial = winch;
    main.hints.wheelTutorial = add("WheelHint", "Drag, or use WASD");
    main.hints.throttleTutorial = add("ThrottleHint", "Slide up");
}

void AddSaveNotice(MainScene& main) {
    kit::DialogParts dialog =
        kit::Dialog(main.overlay, "SaveNotice", "Your saved game", {560, 320});
    auto& notice = main.AddManager<SaveNoticeGUI>("SaveNotices");
    UIButton& ok = kit::Button(dialog.body.BottomRow(), "OK", "OK", kit::Look::Primary);
    // The lambda binds the node itself and not `dialog`, a local that is gone by the time the
    // button is pressed.
    ok.onClick.Subscribe(&dialog.node, [&node = dialog.node] { node.SetActive(false); });
    notice.dialog = dialog.node;
    notice.message = kit::Text(dialog.body, "Message", "", GetTheme().paragraph);
}

/// A player whose device has no account may have one from another device.
void AddLogInFromFriends(const MainScene& main, CloudSaveDialogUI& account) {
    // Both the search result and `logIn` are dereferenced unchecked, so this has to come after
    // AddMultiplayer.
    const MultiplayerMain& friends = *main.managers.GetComponentInChildren<MultiplayerMain>();
    friends.logIn->GetComponent<UIButton>()->onClick.Subscribe(&account,
                                                               &CloudSaveDialogUI::ShowLoginChoice);
}

}  // namespace

void BuildMainScene(Node& scene) {
    MainScene main = AddLayers(scene);
    AddShellSounds(main);
    AddScreenFade(scene);
    AddWorldManagers(main);

    AddMenuCameras(scene);
    AddGameplayCamera(scene);
    AddDrivingHints(main);
    AddHud(main);
    AddTabBar(main);
    AddMultiplayer(main);
    AddLogInFromFriends(main, AddAccountDialog(main.overlay));
    AddCart(main);
    AddAchievementsScreen(main.overlay);
    AddSaveNotice(main);
}

}  // namespace quib
