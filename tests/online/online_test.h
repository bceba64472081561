/// A fixture with a real server, and any number of devices that start the game against it in turn.
#pragma once

#include "content/scenes/account_services.h"
#include "content/screens/account/account_dialog.h"
#include "content/ui/kit.h"
#include "online/backend_authentication.h"
#include "online/cloud/currency_ledger.h"
#include "online/dialog/cloud_save_dialog_ui.h"
#include "online/messaging_auth.h"
#include "online/save_game_state_manager.h"
#include "platform/backend.h"
#include "support/fingers.h"
#include "support/local_server.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {

class OnlineTest : public FingerTest {
protected:
    static constexpr const char* kEmail = "ada@example.org";
    static constexpr const char* kPassword = "correct horse";
    static constexpr int kTruckCount = 12;  ///< More than one request's worth.

    /// Quits the game, and brings up an empty application on this device.
    void SwitchTo(const std::string& device, bool hasServer = true) {
        application.reset();
        UsePlayerHome(home.Path() / device);
        ClientSettings::StoreServer(hasServer ? address.Text() : "none");
        SaveGameStateManager::mainSaves = {};
        SaveGameStateManager::truckConfigurationSaves.clear();
        Restart();
    }

    /// Runs only the account services there, until nothing more happens by itself.
    void StartOn(const std::string& device, bool hasServer = true) {
        SwitchTo(device, hasServer);
        // The game's menus have a dialog of their own, as the main scene does.
        Scenes::Register("Splash1",
                         [](Node& scene) { AddAccountDialog(kit::Screen(scene, "Menus", 1)); });
        Scenes::Register("Preload", [](Node& scene) {
            auto& catalogue = scene.AddChild("Catalogue").AddComponent<TruckAndLevelManager>();
            for (int i = 0; i < kTruckCount; ++i) catalogue.truckList.push_back(Truck(i));
            catalogue.levels = {{.name = "Level1"}};
            AddAccountServices(scene);
        });
        Scenes::Load("Preload");
        Settle();
    }

    /// Longer than the delay before a sync, and shorter than that before a retry.
    void Settle() {
        RunSeconds(2);
        ASSERT_TRUE(RunUntil(Backend::IsIdle));
    }

    void SignUpOn(const std::string& device) {
        StartOn(device);
        MessagingAuth::OnCreateAccount();
        Settle();
        MessagingAuth::OnRegisterEmailUserPressed("Ada", kEmail, kPassword);
        Settle();
    }
    void LogInOn(const std::string& device) {
        StartOn(device);
        MessagingAuth::OnLoginEmailUserPressed(kEmail, kPassword);
        Settle();
    }

    /// The start-up's until the game has started, and then the menus'.
    static CloudSaveDialogUI& Dialog() { return *Scenes::Find<CloudSaveDialogUI>(); }
    static std::string ErrorText() { return Dialog().errorLabels.front()->text; }

    void Press(const UIButton& button) {
        Tap(button);
        Settle();
    }
    void Fill(UIInput& input, const std::string& text) {
        input.SetValue("");
        Tap(input);
        Type(text);
    }

    static std::string Truck(int index) { return "Truck" + std::to_string(index); }
    static bool HasStarted() { return Scenes::IsLoaded("Splash1"); }

    LocalServer server;
    ServerAddress address = server.Address();  ///< What the devices are told.
};

}  // namespace quib
