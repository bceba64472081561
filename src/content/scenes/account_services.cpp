/*
 * Adds the services that save the game, keep the purses and sign the player in. If there is a
 * server, a waiting screen with the account dialog is added too.
 */
#include "content/scenes/account_services.h"

#include "content/screens/account/account_dialog.h"
#include "content/screens/loading_screen.h"
#include "content/ui/kit.h"
#include "objectives/money_manager.h"
#include "online/backend_authentication.h"
#include "online/cloud/currency_ledger.h"
#include "online/save_game_state_manager.h"
#include "online/sign_in/backend_sign_in_scheduler.h"
#include "platform/backend.h"

namespace quib {

void AddAccountServices(Node& scene) {
    Node& cloud = scene.AddChild("Cloud");
    cloud.AddComponent<SaveGameStateManager>();
    // Each purse has a key, a starting value, and a getter and setter, so the ledger reaches the
    // balances through MoneyManager and holds no copy here.
    cloud.AddComponent<CurrencyLedger>().purses = {
        {backend::kMoney, MoneyManager::kStartingMoney, MoneyManager::CurrentMoney,
         MoneyManager::SetCurrentMoney},
        {backend::kMultiplier, MoneyManager::kPlainMultiplier, MoneyManager::MultiplierPercent,
         MoneyManager::SetMultiplierPercent},
    };

    Node& signIn = scene.AddChild("SignIn");
    // Made before the authentication, which is given it.
    auto& scheduler = signIn.AddComponent<BackendSignInScheduler>();
    signIn.AddComponent<BackendAuthentication>().backendSignInScheduler = scheduler;

    // Without a server the scene lasts a frame or two, in which nothing should flash up.
    if (!Backend::HasServer()) return;
    // Reached only with a server, so nothing else may rely on this screen being there.
    Node& screen = kit::Screen(scene, "SigningIn", 1);
    Node& backdrop = AddDusk(screen, "Backdrop");
    const Slot middle = kit::Dock(backdrop, "Waiting", kit::kMiddle, {400, 40});
    kit::Text(middle, "Label", "Signing in…", GetTheme().body, Align::Center);
    AddAccountDialog(screen).cam = backdrop;
}

}  // namespace quib
