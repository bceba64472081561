#include "online/save_game_state_manager.h"

#include "garage/cart/purchase_manager.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/objective_manager.h"
#include "online/cloud/currency_ledger.h"
#include "online/cloud/old_balances.h"
#include "online/messaging_auth.h"
#include "persistence/save_manager.h"
#include "platform/backend.h"
#include "platform/crypto.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/main_menu_buttons.h"
#include "world/levels/setup_level.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

// In the cloud.
constexpr const char* kCounterKey = "transactionIndex";
constexpr const char* kMainKey = "MainSaves";
constexpr const char* kTruckKeyPrefix = "TruckConfigurationSaves";

// On the device.
constexpr const char* kAccountKey =
    "CloudAccount";  ///< The player whom this game last synced with.
constexpr const char* kTrucksDueKey =
    "CloudTrucksDue";                                 ///< A take-over has yet to fetch the trucks.
constexpr const char* kDigestSuffix = "CloudDigest";  ///< Of a truck's record as the cloud has it.

constexpr size_t kTrucksPerBatch = 10;
constexpr float kSyncDelay = 0.5f;  ///< s.
constexpr float kRetryDelay = 20;   ///< s.

template <class Request>
struct Answer {
    std::optional<typename Request::Result> result;
    std::optional<backend::Error> error;
};

/// Waits until the answer has been filled in.
template <class Request>
Wait Ask(const Component& owner, const Request& request, Answer<Request>& answer) {
    Backend::Send(
        &owner, request, [&answer](const auto& result) { answer.result = result; },
        [&answer](const backend::Error& error) {
            constexpr bool kIsRead = std::same_as<Request, backend::GetUserData>;
            Log::Error("Got error {} user data: {}", kIsRead ? "retrieving" : "setting",
                       error.Report());
            answer.error = error;
        });
    return Until([&answer] { return answer.result || answer.error; });
}

const std::vector<std::string>& TruckNames() {
    return TruckAndLevelManager::Instance()->truckList;
}

int LocalCounter() {
    return SaveManager::LoadTransactionIndex().value_or(0);
}

std::string TruckJson(const std::string& truckName) {
    return TruckConfigurationSaves(truckName).ToJson();
}

void MarkAsInCloud(const std::string& truckName, const std::string& json) {
    Preferences::SetString(truckName + kDigestSuffix, Md5Hex(json));
}

void ForgetWhatIsInCloud() {
    for (const std::string& name : TruckNames()) Preferences::DeleteKey(name + kDigestSuffix);
}

void TakeOverTruck(const std::string& truckName, const std::string& json) {
    const std::optional<TruckConfigurationSaves> record = TruckConfigurationSaves::FromJson(json);
    if (!record) return Log::Warning("The cloud's record of {} is damaged", truckName);
    record->SetPreferencesFromCloudData();
    SaveGameStateManager::truckConfigurationSaves.insert_or_assign(truckName, *record);
    MarkAsInCloud(truckName, TruckJson(truckName));
}

/// For a take-over in the middle of a game.
void ReloadWorlds() {
    const Handle<LevelManager> levels = LevelManager::Instance();
    if (!levels || levels->currentLevel.empty()) return;
    // The saved current world tells everything else where the player is, and he has not moved.
    SaveManager::SaveCurrentLevel(levels->currentLevel);
    levels->LoadLevelUnlocks();
    if (ObjectiveManager::objectiveStates) ObjectiveManager::objectiveStates.emplace();
}

}  // namespace

void SaveGameStateManager::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
    SaveManager::SetTransactionIndices();
}

void SaveGameStateManager::OnEnable() {
    MessagingAuth::OnBackendAuthorized.Subscribe(this, &SaveGameStateManager::SyncData);
}

void SaveGameStateManager::OnDisable() {
    MessagingAuth::OnBackendAuthorized.Unsubscribe(this);
}

void SaveGameStateManager::SyncCloudData() {
    const Handle<SaveGameStateManager> manager = Instance();
    if (manager && Backend::IsLoggedIn()) manager->StartRoutine(manager->SyncCloudDataIE());
}

Routine SaveGameStateManager::SyncCloudDataIE() {
    co_await Seconds(kSyncDelay);
    co_await Until([] {
        const Handle<TruckSelectionGUI> trucks = TruckSelectionGUI::Instance();
        return !trucks || !trucks->IsLoading();
    });
    Log::Info("SyncCloudDataIE");
    SyncData(false);
}

void SaveGameStateManager::SaveToCloud() {
    if (const Handle<SaveGameStateManager> manager = Instance()) manager->SyncData(false);
}

void SaveGameStateManager::SyncData(bool isFromStart) {
    Log::Info("SyncData: {}", BoolText(isFromStart));
    isFromGameStart |= isFromStart;
    isAnotherDue = true;
    if (!syncing.IsRunning()) syncing = StartRoutine(SyncIE());
}

Routine SaveGameStateManager::SyncIE() {
    while (std::exchange(isAnotherDue, false) && Backend::IsLoggedIn()) co_await SyncOnceIE();
    EndStartUp();
}

Routine SaveGameStateManager::SyncOnceIE() {
    Answer<backend::GetUserData> read;
    co_await Ask(
        *this,
        backend::GetUserData{.keys = {kOldMoneyKey, kOldMultiplierKey, kCounterKey, kMainKey}},
        read);
    if (!read.result) co_return RetryLater();

    Log::Info("SyncDataSuccess: {}", BoolText(isFromGameStart));
    if (read.result->data.empty()) Log::Info("No user data available");
    ApplyOldCurrenciesToCloud(*this, read.result->data);
    const bool isTakenOver = TakeOverIfNewer(read.result->data);
    if (!isTakenOver) Log::Info("SyncDataSuccess-remoteIsNotNewer: {}", BoolText(isFromGameStart));
    CurrencyLedger::Instance()->Open();
    // Once it is known whose saves count, the game may go on; the trucks and the upload follow.
    EndStartUp();

    if (Preferences::HasKey(kTrucksDueKey)) {
        co_await SyncTruckData();
        // Until they have come, the trucks here are older than the cloud's and must stay here.
        if (Preferences::HasKey(kTrucksDueKey)) co_return RetryLater();
        if (!reloading.IsRunning()) reloading = StartRoutine(ReloadTruckIE());
    }
    if (!isTakenOver) co_await RestoreDamagedIE(read.result->data);
    if (!isTakenOver) co_await UploadIE();
}

/// The cloud copy is older, but where the local one is damaged it is the better of the two.
Routine SaveGameStateManager::RestoreDamagedIE(const CloudData& cloud) {
    MainSaves::SetConfigurationFromLocal();  // Which finds out what is damaged.
    if (const auto main = cloud.find(kMainKey); main != cloud.end()) {
        if (const std::optional<MainSaves> record = MainSaves::FromJson(main->second)) {
            record->RestoreDamaged();
        }
        const Handle<LevelManager> levels = LevelManager::Instance();
        if (levels && !levels->currentLevel.empty()) levels->LoadLevelUnlocks();
    }
    // The cloud copy holds all that can still be found.
    GameSaves::EndLackOfWhatWasLost(keys::kLevelUnlocks.name);
    backend::GetUserData request;
    for (const std::string& name : TruckNames()) {
        if (TruckConfigurationSaves::IsDamaged(name))
            request.keys.push_back(kTruckKeyPrefix + name);
    }
    if (request.keys.empty()) co_return;
    Answer<backend::GetUserData> read;
    co_await Ask(*this, request, read);
    if (!read.result) co_return;
    for (const auto& [key, json] : read.result->data) {
        if (const auto record = TruckConfigurationSaves::FromJson(json)) record->RestoreDamaged();
    }
    for (const std::string& key : request.keys) {
        const std::string name = key.substr(std::strlen(kTruckKeyPrefix));
        GameSaves::EndLackOfWhatWasLost(keys::kUpgradeUnlocks.NameFor(name));
    }
    PurchaseManager::Init();
    // Paint and parts that came back show once the truck is set up again.
    if (!read.result->data.empty() && !reloading.IsRunning())
        reloading = StartRoutine(ReloadTruckIE());
}

bool SaveGameStateManager::TakeOverIfNewer(const CloudData& cloud) {
    CurrencyLedger& ledger = *CurrencyLedger::Instance();
    const bool isNewToAccount = Preferences::GetString(kAccountKey) != Backend::PlayerId();
    if (isNewToAccount) {
        Preferences::SetString(kAccountKey, Backend::PlayerId());
        ForgetWhatIsInCloud();
        ledger.StartOver();
    }
    if (!cloud.contains(kCounterKey) || !cloud.contains(kMainKey)) return false;
    const int counter = ParseInt(cloud.at(kCounterKey)).value_or(0);
    if (!isNewToAccount && counter <= LocalCounter()) return false;

    const std::optional<MainSaves> record = MainSaves::FromJson(cloud.at(kMainKey));
    // Also for a damaged copy, so that the local game can replace that.
    SaveManager::SetTransactionIndex(std::to_string(counter));
    if (!record) {
        Log::Warning("The cloud copy of the saved game is damaged");
        return false;
    }
    Log::Info("SyncDataSuccess-remoteIsNewer: {}", BoolText(isFromGameStart));
    // First, so that nothing reads a balance that this game never stored under the new counter.
    ledger.DropUnconfirmed();
    mainSaves = *record;
    record->SetPreferencesFromCloudData();
    ReloadWorlds();
    ForgetWhatIsInCloud();
    Preferences::SetInt(kTrucksDueKey, 1);
    return true;
}

Routine SaveGameStateManager::SyncTruckData() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it is used across waits.
    const std::vector<std::string> names = TruckNames();
    Log::Info("SetsOfTRuckData {}", (names.size() + kTrucksPerBatch - 1) / kTrucksPerBatch);
    for (size_t first = 0; first < names.size(); first += kTrucksPerBatch) {
        const auto batch =
            std::span(names).subspan(first, std::min(kTrucksPerBatch, names.size() - first));
        backend::GetUserData request;
        for (const std::string& name : batch) request.keys.push_back(kTruckKeyPrefix + name);
        Answer<backend::GetUserData> read;
        co_await Ask(*this, request, read);
        if (!read.result) co_return;

        Log::Info("Got user data: {} trucks", read.result->data.size());
        for (const std::string& name : batch) {
            const auto record = read.result->data.find(kTruckKeyPrefix + name);
            if (record != read.result->data.end()) TakeOverTruck(name, record->second);
        }
        // Or the next purchase would save the shop's old record over the one that has just come.
        PurchaseManager::Init();
    }
    Preferences::DeleteKey(kTrucksDueKey);
}

Routine SaveGameStateManager::UploadIE() {
    Log::Info("SaveToCloud()");
    // The backend refuses both uploads if another device has got ahead since the read.
    const int counter = LocalCounter();
    backend::UpdateUserData trucks{.isPublic = true, .counterKey = kCounterKey, .counter = counter};
    for (const std::string& name : TruckNames()) {
        const std::string json = TruckJson(name);
        const bool isDue = Preferences::GetString(name + kDigestSuffix) != Md5Hex(json);
        if (isDue && !TruckConfigurationSaves::IsDamaged(name)) {
            trucks.data[kTruckKeyPrefix + name] = json;
        }
    }
    MainSaves::SetConfigurationFromLocal();
    const backend::UpdateUserData game{
        {{kCounterKey, std::to_string(counter)}, {kMainKey, mainSaves.ToJson()}},
        false,
        kCounterKey,
        counter};

    // The counter goes last, so that whoever sees it finds the trucks that belong to it.
    for (const backend::UpdateUserData* upload : {&std::as_const(trucks), &game}) {
        if (upload->data.empty()) continue;
        Answer<backend::UpdateUserData> written;
        co_await Ask(*this, *upload, written);
        if (written.error) co_return RetryLater();
    }
    for (const auto& [key, json] : trucks.data)
        MarkAsInCloud(key.substr(std::strlen(kTruckKeyPrefix)), json);
    Log::Info("Successfully updated user data");
}

/// Replacing the truck puts it at the starting point, so a drive is left to end first.
Routine SaveGameStateManager::ReloadTruckIE() {
    if (!TruckSelectionGUI::Instance()) co_return;
    // The drive button comes back when the garage has been entered.
    const Handle<UIButton> drive = MainMenuButtons::Instance()->drive;
    co_await Until(
        [drive] { return drive->GetNode().IsActiveInHierarchy() && SetupLevel::IsLoaded(); });
    TruckSelectionGUI::Instance()->LoadTruck();
}

void SaveGameStateManager::RetryLater() {
    if (!retry.IsRunning()) retry = After(kRetryDelay, SyncCloudData);
}

void SaveGameStateManager::EndStartUp() {
    if (std::exchange(isFromGameStart, false)) Scenes::Load("Splash1");
}

}  // namespace quib
