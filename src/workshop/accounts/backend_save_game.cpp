/*
 * Edits the player's data in the local preferences and exchanges it with the backend. Start fills
 * the gaps in the store and connects the buttons. Saving writes one key to both sides, while
 * pulling fetches the cloud's data and lets Pull compare the two counters: the higher one wins,
 * and the other side is overwritten. The pull needs the player's id from BackendLogin, so a log-in
 * should come first.
 */
#include "workshop/accounts/backend_save_game.h"

#include "platform/backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "workshop/accounts/backend_login.h"

namespace quib {
namespace {

constexpr const char* kCounterKey = "transactionIndex";
/// What the screen writes where the store has nothing, and what it sends in place of nothing.
struct Entry {
    const char* key;
    const char* firstValue;
    const char* sentWhenMissing;
};
// The two defaults differ on purpose of use: "money" starts at 1000000 in a store without it, but
// an upload that finds it missing sends "0".
constexpr Entry kEntries[] = {
    {kCounterKey, "1", "1"}, {"money", "1000000", "0"}, {"mileage", "500", "0"}};

/// A counter that is no number counts as 0.
int LocalCounter() {
    return ParseInt(Preferences::GetString(kCounterKey)).value_or(0);
}

}  // namespace

void BackendSaveGame::Start() {
    for (const auto& [key, value, _] : kEntries) {
        // Only missing keys are written, so the values of an existing saved game are kept.
        if (!Preferences::HasKey(key)) Preferences::SetString(key, value);
    }
    ShowCounter();
    saveButton->onClick.Subscribe(this, &BackendSaveGame::SetUserSingleData);
    incrementButton->onClick.Subscribe(this, &BackendSaveGame::IncrementTransaction);
    pullFromCloudButton->onClick.Subscribe(this, &BackendSaveGame::SyncData);
}

void BackendSaveGame::IncrementTransaction() {
    // Widened before the addition, so that 2147483647 gives the text "2147483648" and does not
    // overflow an int.
    const std::string next = std::to_string(int64_t{LocalCounter()} + 1);
    Preferences::SetString(kCounterKey, next);
    // Puts the new counter into the two fields, so that a tap on "Save" sends it. Up to then the
    // change is only local.
    saveKey->SetValue(kCounterKey);
    saveValue->SetValue(next);
    ShowCounter();
    Tell("The preferences are saved");
}

void BackendSaveGame::SetUserSingleData() {
    const std::string key = saveKey->Value();
    const std::string value = saveValue->Value();
    // The local value is written before the request and stays even if the backend refuses it.
    Preferences::SetString(key, value);
    // Key and value are copied, as the answer arrives after this function has returned.
    const auto onError = [=, this](const backend::Error& error) {
        Tell(fmt::format("Got error setting user data {} to {}", key, value));
        Log::Error("{}", error.Report());
    };
    Backend::Send(
        this, backend::UpdateUserData{{{key, value}}},
        [this](const backend::Done&) { Tell("Successfully updated user data to Cloud"); }, onError);
}

void BackendSaveGame::SetAllUserData() {
    backend::UpdateUserData request;
    for (const auto& [key, _, missing] : kEntries)
        request.data[key] = Preferences::GetString(key, missing);
    const auto onError = [this](const backend::Error& error) {
        Tell("Got error setting user data");
        Log::Error("{}", error.Report());
    };
    // Success goes only to the log, which leaves the sentence from Pull on the screen. A failure
    // replaces it.
    Backend::Send(
        this, request, [](const backend::Done&) { Log::Info("Successfully updated user data"); },
        onError);
}

void BackendSaveGame::SyncData() {
    Backend::Send(
        this, backend::GetUserData{BackendLogin::Instance()->userLoginResult.playerId},
        [this](const backend::Data& cloud) { Pull(cloud.data); },
        [this](const backend::Error& error) {
            const std::string status = "Got error retrieving user data: " + error.message;
            Log::Error("{}", status);
            statusText->text = status;
        });
}

void BackendSaveGame::Pull(const backend::TextMap& cloud) {
    Log::Info("Got user data:");
    if (cloud.empty()) return Tell("No user data available");
    // The test for the key comes first because `at` throws without it. A tie counts as local data
    // being current: with 7 on both sides the local values are uploaded, and only 8 or more in the
    // cloud replaces them. A cloud counter that is no number counts as 0.
    if (!cloud.contains(kCounterKey) ||
        LocalCounter() >= ParseInt(cloud.at(kCounterKey)).value_or(0)) {
        Tell("The cloud data is older, and is set to the local values");
        return SetAllUserData();
    }
    // Takes over whatever keys the cloud has, not just those in `kEntries`. Local keys that the
    // cloud lacks stay as they are.
    for (const auto& [key, value] : cloud) Preferences::SetString(key, value);
    ShowCounter();
    Tell("The cloud data is newer, and the preferences are set to it");
}

void BackendSaveGame::Tell(const std::string& status) {
    Log::Info("{}", status);
    statusText->text = status;
}

void BackendSaveGame::ShowCounter() {
    incrementText->text = "Increment Transaction: " + Preferences::GetString(kCounterKey);
}

}  // namespace quib
