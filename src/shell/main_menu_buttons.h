/// The switch between the main scene's two modes.
///
/// In the garage the truck is held at the world's starting point, the menu cameras show it and the
/// menu is open. In the drive mode it is free, with its own cameras and the HUD. Each switch is a
/// routine that moves things about behind the screen fade.
#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace quib {

class DriveAndMenuButton;
class UIButton;
class UIPanel;

class MainMenuButtons : public Singleton<MainMenuButtons> {
public:
    Handle<Node> gameplayUI;    ///< The root of the HUD.
    Handle<UIButton> mainMenu;  ///< Leads back to the garage.
    Handle<UIButton> drive;
    Handle<UIPanel> panel;                                ///< The root of the menu.
    std::vector<Handle<Node>> firstPlayButtonsToTurnOff;  ///< Hidden until a truck has been bought.
    std::vector<Handle<Node>> trucksNotUnlockedButtons;   ///< Hidden while the truck is not owned.
    Handle<Node> startTutorial;                           ///< Points at the drive button.
    Handle<Node> homeTutorial;                            ///< Points at the "Home" tab.
    Handle<Node> truckTutorial;                           ///< Points at the "Trucks" tab.

    bool isInMainMenu = true;  ///< The garage mode is on.
    bool startTutorialIsNeeded = false;
    bool homeTutorialIsNeeded = false;
    bool truckTutorialIsNeeded = false;

    /// False also in a scene that has no garage.
    static bool IsGarageOpen() { return Instance() && Instance()->isInMainMenu; }

    /// Enters the garage mode.
    void MainMenu();
    /// Enters the drive mode. Without a truck of his own the player is shown the trucks instead,
    /// and with something to pay for, the cart.
    void Drive();

    void TurnOnFirstPlayButtons();
    void TurnOffFirstPlayButtons();
    void TurnOnTruckUnlockedButtons();
    void TurnOffTruckUnlockedButtons();
    /// Each shows its hint if that is still needed.
    void TurnOnStartTutorial();
    void TurnOnHomeTutorial();
    void TurnOnTruckTutorial();

    void Awake() override;
    void Start() override;

private:
    Routine MainMenuIE();
    void ShowGarage();

    Routine DriveIE();
    void LeaveMenu();
    void ShowTruckCameras();
    void ReleaseTruck();

    Routine DelayOff(Handle<Node> object);
    Routine TurnOnDefault();

    Handle<DriveAndMenuButton> driveAndMenuButton;
    bool isFromLaunch = true;  ///< The garage is entered for the first time, and needs no fade.
    bool firstDrive = true;
};

}  // namespace quib
