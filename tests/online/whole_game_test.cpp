#include "content/content.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/money_manager.h"
#include "online/online_test.h"
#include "persistence/save_manager.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

class AccountJourneyTest : public OnlineTest {
protected:
    void LaunchOn(const std::string& device) {
        SwitchTo(device);
        RegisterContent();
        OpenFirstScene();
        Settle();
    }

    void ReachGarage() {
        ASSERT_TRUE(RunUntil(SetupLevel::IsLoaded));
        RunSeconds(3);
    }

    /// "A/B" is the node B anywhere under A, on the game's screens.
    void PressOn(const std::string& address) {
        const std::vector<std::string> names = Split(address, '/');
        Tap(*Scenes::FindNode("UI")
                 ->FindDeep(names[0])
                 ->FindDeep(names[1])
                 ->GetComponent<UIRect>());
        Settle();
    }

    /// A device without an account starts the game at once, signed out.
    void BuyTruckAsNewPlayer(const std::string& device = "phone") {
        LaunchOn(device);
        ReachGarage();
        Press(*MainMenuButtons::Instance()->drive);
        Press(*TruckSelectionGUI::Instance()->buyButton);
    }
};

TEST_F(AccountJourneyTest, ANewPlayerSignsUpAndFindsHisTruckOnAnotherDevice) {
    BuyTruckAsNewPlayer();
    // A race won before there was an account to keep it in.
    MoneyManager::EarnMoney(2000);
    const int money = MoneyManager::CurrentMoney();
    ASSERT_LT(money, MoneyManager::kStartingMoney);

    ASSERT_FALSE(Backend::IsLoggedIn());
    PressOn("Tabs/Multiplayer");
    EXPECT_FALSE(Scenes::FindNode("UI")->FindDeep("SignedOut")->IsActiveInHierarchy());
    PressOn("NoAccount/CreateAccount");
    EXPECT_TRUE(Backend::IsLoggedIn());
    // The account that the device now has would stay with it after any log-in.
    EXPECT_FALSE(Scenes::FindNode("UI")->FindDeep("LogIn")->IsActiveInHierarchy());
    Press(*Dialog().signupButton);
    Fill(*Dialog().signupUsernameField, "Ada");
    Fill(*Dialog().signupEmailField, kEmail);
    Fill(*Dialog().signupPassword1Field, kPassword);
    Fill(*Dialog().signupPassword2Field, "Correct horse");
    Press(*Dialog().signupSignupButton);
    EXPECT_EQ(ErrorText(), "The two passwords differ.");
    Fill(*Dialog().signupPassword2Field, kPassword);
    Press(*Dialog().signupSignupButton);
    EXPECT_FALSE(Dialog().signupPanel->IsActive());

    EXPECT_TRUE(Scenes::FindNode("UI")->FindDeep("OwnId")->IsActiveInHierarchy());

    // On another device he buys a truck to open the menus, logs in there, and his game follows.
    BuyTruckAsNewPlayer("tablet");
    ASSERT_NE(MoneyManager::CurrentMoney(), money);
    PressOn("Tabs/Multiplayer");
    PressOn("NoAccount/LogIn");
    EXPECT_TRUE(Dialog().backendSplash->IsActiveInHierarchy());
    Press(*Dialog().loginButton);
    EXPECT_TRUE(Dialog().loginPanel->IsActiveInHierarchy());
    Fill(*Dialog().loginEmailField, kEmail);
    Fill(*Dialog().loginPasswordField, kPassword);
    Press(*Dialog().loginLoginButton);
    ASSERT_TRUE(Backend::IsLoggedIn()) << ErrorText();
    EXPECT_FALSE(Dialog().loginPanel->IsActive());
    RunSeconds(3);
    EXPECT_TRUE(Scenes::FindNode("UI")->FindDeep("OwnId")->IsActiveInHierarchy());
    EXPECT_EQ(MoneyManager::CurrentMoney(), money);
    Press(*MainMenuButtons::Instance()->drive);
    EXPECT_FALSE(MainMenuButtons::IsGarageOpen());
}

TEST_F(AccountJourneyTest, ACopyThatArrivesDuringADriveShowsBackInTheGarage) {
    BuyTruckAsNewPlayer();
    // What the menu's new account starts with.
    MessagingAuth::OnCreateAccount();
    Settle();
    Press(*MainMenuButtons::Instance()->drive);

    // Another device has repainted the truck, and moved on to the second world.
    const std::string name = SaveManager::GetCurrentTruck();
    const std::string red = "1,0,0|1,0,0|1,0,0|1,0,0|1,0,0|1,0,0|1,0,0";
    TruckConfigurationSaves truck(name);
    truck.colors.value = red;
    MainSaves game = SaveGameStateManager::mainSaves;
    game.currentLevel.value = "Level2";
    game.levelUnlocks.value = "True,True";
    Backend::Send(nullptr,
                  backend::UpdateUserData{{{"transactionIndex", "99"},
                                           {"MainSaves", game.ToJson()},
                                           {"TruckConfigurationSaves" + name, truck.ToJson()}}});

    const Handle<TruckMainSlave> driven = TruckMainMaster::SelectedTruck();
    SaveGameStateManager::SaveToCloud();
    Settle();
    EXPECT_TRUE(driven);
    EXPECT_TRUE(TruckAndLevelManager::Instance()->levels[1].isUnlocked);
    EXPECT_EQ(SaveManager::LoadCurrentLevel(), "Level1");

    Press(*MainMenuButtons::Instance()->mainMenu);
    RunSeconds(2);
    EXPECT_EQ(TruckMainMaster::SelectedTruck()->GetColorsString(), red);
}

}  // namespace
}  // namespace quib
