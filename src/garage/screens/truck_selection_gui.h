/// The truck screen: it shows the catalogue's trucks one at a time and sells the locked ones.
///
/// It also owns the routine that replaces the truck in the world, whoever asks: the arrows, the
/// cart or the multiplayer connection. One load runs at a time, and requests that come meanwhile
/// are served by one more. Loads also happen while driving, so it sits outside the menu.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class Renderer;
class TruckMainSlave;
class UIButton;
class UILabel;
class UISprite;

/// One truck in the row of the truck screen, on a node that is named after the truck.
class TruckButton : public Component {
public:
    Handle<Node> locked;  ///< Shows while the truck is not owned.
    Handle<Node> chosen;  ///< Shows while it is on display.
    Handle<UISprite> bg;

    void SetTruck();
    /// Scrolls the row until this button is as near its middle as it can be.
    void CenterUIPanel();
    void SetLockedStatus();
};

class TruckSelectionGUI : public Singleton<TruckSelectionGUI> {
public:
    Handle<Node> scrollView;  ///< The row; hidden while a truck that was chosen from it loads.
    std::vector<Handle<TruckButton>> truckButtons;
    Handle<UIButton> buyButton;
    Handle<UILabel> cost;
    Handle<UISprite> progress;  ///< Sweeps round during a load.
    Color lockedColor;          ///< Of a truck's button.
    Color ownedColor;
    bool addMoney = false;  ///< For developers: grants a large sum in the next frame.

    int truckIndex = 0;          ///< Of the truck on display, in the catalogue.
    bool isTruckLoaded = false;  ///< The last load has completely finished.
    bool isSelectedTruckUnlocked = false;

    bool IsLoading() const { return loading.IsRunning(); }

    void Left() { TruckSelectionChanged(-1); }
    void Right() { TruckSelectionChanged(+1); }
    void TruckSelectionSet(const std::string& truckName);
    /// Loads the truck on display again as it was saved. Its unpaid changes leave the cart with it.
    void LoadTruck();
    /// Buys the truck on display, if the balance covers it.
    void UnlockTruck();

    /// Shows the selected truck and every lock after `delay` seconds, when no load is under way.
    void SetTruckLocks(float delay) { StartRoutine(SetTruckLocksIE(delay)); }
    void SetTruckLocksOnInGameSaveUpdate();
    /// The same as soon as there is a truck.
    Routine SetupGUIIE();

    void Awake() override;
    void OnEnable() override { StartRoutine(SetupGUIIE()); }
    void Update() override;

private:
    const std::string& ShownName() const;
    int ShownPrice() const;
    void FollowSelectedTruck();
    void TruckSelectionChanged(int direction);
    Routine SetTruckLocksIE(float delay);
    void ShowOwnership();
    void ShowPrice();

    void RequestLoad(int index);
    Routine LoadTruckIE();
    Routine HoldTruck(Handle<TruckMainSlave> truck);
    Routine WaitUnlessLoadIsWanted(float seconds);

    RoutineHandle loading;
    std::vector<Handle<Renderer>> activeRenderers;  ///< Of the new truck, while they are hidden.
    bool isLoadWanted = false;
};

}  // namespace quib
