/*
 * Keeps an index into the catalogue and makes the price, the locks, the row's buttons and the
 * saved current truck agree with it. A choice by arrow or from the row ends in RequestLoad, whose
 * routine calls ShowOwnership while it swaps the truck. Outside a load the index is first brought
 * back to the truck in the world. A purchase needs no load: it records the unlock and then
 * refreshes the same display.
 */
#include "garage/screens/truck_selection_gui.h"

#include "objectives/money_manager.h"
#include "persistence/save_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/tween_scroll_view.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

// Seconds.
constexpr float kLongestWaitForTruck = 10;
constexpr float kShortDelay = 0.1f;
constexpr float kProgressSweep = 2;
constexpr float kCenteringGlide = 0.3f;  ///< Long enough to see which way the row went.

constexpr int kDeveloperGrant = 100000;
constexpr Color kUnaffordable{1, 0, 0};

const TruckAndLevelManager& Catalogue() {
    return *TruckAndLevelManager::Instance();
}

}  // namespace

void TruckButton::SetTruck() {
    if (GetNode().name == TruckMainMaster::Instance()->currentTruckName) return;
    CenterUIPanel();
    TruckSelectionGUI::Instance()->TruckSelectionSet(GetNode().name);
}

void TruckButton::CenterUIPanel() {
    const auto row = GetComponentInParent<UIScrollView>();
    Node& content = *row->content;
    // The offset is measured in the row's own space, so it already counts how far the row has been
    // scrolled. A button 120 units right of the row's origin sends the content 120 units to the
    // left.
    const float offCenter = row->GetNode().InverseTransformPoint(GetNode().Position()).x;
    TweenScrollView::Begin(content, kCenteringGlide, content.LocalPosition() - kRight * offCenter);
}

void TruckButton::SetLockedStatus() {
    const TruckSelectionGUI& screen = *TruckSelectionGUI::Instance();
    const bool isOwned = SaveManager::IsTruckUnlocked(GetNode().name);
    locked->SetActive(!isOwned);
    bg->color = isOwned ? screen.ownedColor : screen.lockedColor;
    GetComponent<UIButton>()->SetDefaultColor(bg->color);
}

void TruckSelectionGUI::Awake() {
    buyButton->onClick.Subscribe(this, &TruckSelectionGUI::UnlockTruck);
    MoneyManager::onChanged.Subscribe(this, &TruckSelectionGUI::ShowPrice);
    progress->GetNode().SetActive(false);
}

void TruckSelectionGUI::Update() {
    // Clearing the flag while reading it makes one setting of it worth one grant, not one per
    // frame.
    if (std::exchange(addMoney, false)) MoneyManager::AddMoney(kDeveloperGrant);
    // One sweep takes two seconds: at 0.98 a frame of 0.1 s adds 0.05, and Repeat wraps the sum to
    // 0.03.
    if (progress->GetNode().IsActive())
        progress->fillAmount = Repeat(progress->fillAmount + Time::Delta() / kProgressSweep, 1);
}

const std::string& TruckSelectionGUI::ShownName() const {
    return Catalogue().truckList.at(truckIndex);
}

int TruckSelectionGUI::ShownPrice() const {
    // The name and price lists run in parallel, so one index must fit both.
    return Catalogue().truckPriceList.at(truckIndex);
}

/// The world loads the first truck without this screen. During a load the index is ahead instead.
void TruckSelectionGUI::FollowSelectedTruck() {
    const auto truck = TruckMainMaster::SelectedTruck();
    if (truck && !loading.IsRunning())
        truckIndex = Catalogue().GetTruckIndex(truck->GetNode().name);
}

void TruckSelectionGUI::TruckSelectionChanged(int direction) {
    FollowSelectedTruck();
    const int count = static_cast<int>(Catalogue().truckList.size());
    Log::Error("Before LoadTruck");
    // Adding the count keeps the sum from going negative, since % would keep the sign. With five
    // trucks, a step left from 0 gives 4 % 5 = 4, and a step right from 4 gives 10 % 5 = 0.
    RequestLoad((truckIndex + direction + count) % count);
}

void TruckSelectionGUI::TruckSelectionSet(const std::string& truckName) {
    scrollView->SetActive(false);
    RequestLoad(Catalogue().GetTruckIndex(truckName));
}

void TruckSelectionGUI::LoadTruck() {
    FollowSelectedTruck();
    RequestLoad(truckIndex);
}

void TruckSelectionGUI::UnlockTruck() {
    FollowSelectedTruck();
    // Refusing an owned truck here keeps a second tap from charging twice.
    if (SaveManager::IsTruckUnlocked(ShownName()) || MoneyManager::CurrentMoney() < ShownPrice())
        return;
    SaveManager::SetFirstPlay(0);
    SaveManager::UnlockTruck(ShownName());
    MoneyManager::SpendMoney(ShownPrice());
    ShowOwnership();

    MainMenuButtons& menu = *MainMenuButtons::Instance();
    menu.TurnOnFirstPlayButtons();
    menu.TurnOnStartTutorial();
    menu.TurnOnHomeTutorial();
}

Routine TruckSelectionGUI::SetupGUIIE() {
    const double deadline = Time::Now() + kLongestWaitForTruck;
    // After ten seconds the wait gives up, and if there is still no truck the locks are shown for
    // the saved one.
    co_await Until(
        [deadline] { return TruckMainMaster::SelectedTruck() || Time::Now() >= deadline; });
    // A second for the shop's records of the truck to arrive.
    co_await SetTruckLocksIE(1);
}

void TruckSelectionGUI::SetTruckLocksOnInGameSaveUpdate() {
    SetTruckLocks(kShortDelay);
}

Routine TruckSelectionGUI::SetTruckLocksIE(float delay) {
    co_await Seconds(delay);
    // A load may have begun during the delay, and until it ends there may be no selected truck to
    // follow.
    co_await Until([this] { return !loading.IsRunning(); });
    // Showing an owned truck makes it the saved current one, so a mere guess must not be shown.
    if (!TruckMainMaster::SelectedTruck())
        truckIndex = Catalogue().GetTruckIndex(SaveManager::GetCurrentTruck());
    FollowSelectedTruck();
    ShowOwnership();
}

void TruckSelectionGUI::ShowOwnership() {
    isSelectedTruckUnlocked = SaveManager::IsTruckUnlocked(ShownName());
    buyButton->GetNode().SetActive(!isSelectedTruckUnlocked);
    cost->GetNode().SetActive(!isSelectedTruckUnlocked);
    ShowPrice();
    if (isSelectedTruckUnlocked) {
        SaveManager::SetCurrentTruck(ShownName());
        MainMenuButtons::Instance()->TurnOnTruckUnlockedButtons();
    } else {
        MainMenuButtons::Instance()->TurnOffTruckUnlockedButtons();
    }

    for (const Handle<TruckButton>& button : truckButtons) {
        const bool isShown = button->GetNode().name == ShownName();
        button->SetLockedStatus();
        button->chosen->SetActive(isShown);
        if (isShown) button->CenterUIPanel();
    }
}

void TruckSelectionGUI::ShowPrice() {
    cost->text = GroupedText(ShownPrice());
    // A balance equal to the price stays white, matching the test in UnlockTruck.
    cost->color = MoneyManager::CurrentMoney() < ShownPrice() ? kUnaffordable : kWhite;
}

}  // namespace quib
