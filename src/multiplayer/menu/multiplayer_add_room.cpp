/*
 * Turns a typed id into a friend request, shows messages about it for a time, and offers the
 * player's own id for sharing. The button's enabled state, renewed at each edit, records whether
 * the entry is usable, and AddRoom relies on it. Messages and flashes are timed, and start afresh
 * when repeated.
 */
#include "multiplayer/menu/multiplayer_add_room.h"

#include "online/backend_authentication.h"
#include "online/friend_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace quib {

void MultiplayerAddRoom::Awake() {
    backendIdEntry->placeholder = "Enter Friend's ID";
    backendIdEntry->onChange.Subscribe(this, &MultiplayerAddRoom::CheckForValidText);
    backendIdEntry->onSubmit.Subscribe(this, &MultiplayerAddRoom::AddRoom);
    addRoomButton->onClick.Subscribe(this, &MultiplayerAddRoom::AddRoom);
    CheckForValidText();
}

void MultiplayerAddRoom::ShowError(std::string message) {
    userNotFound->text = std::move(message);
    // Without this an older timer would cut the new message short: at 6 s each, one shown 4 s
    // after another would vanish after 2.
    errorShown.Stop();
    errorShown = After(errorLength, [this] { userNotFound->text.clear(); });
}

void MultiplayerAddRoom::FlashBackendId() {
    flash.Stop();
    flash = StartRoutine(Flash());
}

Routine MultiplayerAddRoom::Flash() {
    for (float elapsed = 0; elapsed < flashLength; elapsed += Time::Delta()) {
        backendIdFlasher->color = Lerp(kWhite, kBlack, PingPong(elapsed * flashSpeed, 1));
        co_await NextFrame();
    }
    backendIdFlasher->color = defaultColor;
}

void MultiplayerAddRoom::OnDisable() {
    // Stopping skips the last line of Flash, so the resting colour is put back here.
    flash.Stop();
    if (userNotFound) userNotFound->text.clear();
    if (backendIdFlasher) backendIdFlasher->color = defaultColor;
}

void MultiplayerAddRoom::CheckForValidText() {
    userNotFound->text.clear();
    addRoomButton->SetEnabled(!Trim(backendIdEntry->Value()).empty());
}

void MultiplayerAddRoom::AddRoom() {
    // Submitting from the field comes here too, even while the button is disabled.
    if (!addRoomButton->IsEnabled()) return FlashBackendId();
    FriendManager::Instance()->AddFriend(std::string(Trim(backendIdEntry->Value())));
    backendIdEntry->SetValue("");
}

std::string MultiplayerThisPlayerId::ShareText(std::string_view id, std::string_view page) {
    // With an empty page the two spaces after the id would trail, and Trim takes them off.
    const std::string text =
        fmt::format("{}{}  {}", "Drive with me in Quib! Add my player ID: ", id, page);
    return std::string(Trim(text));
}

void MultiplayerThisPlayerId::Share() {
    Input::SetClipboard(ShareText(BackendAuthentication::UserName(), gamePage));
}

void MultiplayerThisPlayerId::Update() {
    thisPlayerIdLabel->text = BackendAuthentication::UserName();
}

}  // namespace quib
