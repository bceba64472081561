/// The root of the garage's multiplayer menu. It shows a player who cannot play online why not, and
/// switches the rest of the menu on and off together with the connection.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class MultiplayerAddRoom;
class MultiplayerJoinRoom;
class MultiplayerOnOff;
class MultiplayerRoomList;
class MultiplayerThisPlayerId;
class UILabel;

class MultiplayerMain : public Singleton<MultiplayerMain> {
public:
    Handle<MultiplayerAddRoom> addRoom;
    Handle<MultiplayerJoinRoom> joinRoom;
    Handle<MultiplayerOnOff> onOff;
    Handle<MultiplayerRoomList> roomList;
    Handle<MultiplayerThisPlayerId> thisPlayerId;

    // One of these four shows.
    Handle<Node> signedIn;
    Handle<Node> doesNotHaveBackendConnection;
    Handle<Node> hasBackendConnectionButNoAccount;
    Handle<Node> multiplayerServiceOffline;
    Handle<UILabel> multiplayerServiceOfflineTitle;
    Handle<UILabel> multiplayerServiceOfflineMessageMain;
    Handle<UILabel> multiplayerServiceOfflineMessageSecondary;

    Handle<Node> multiplayerReminder;  ///< Until the player has been to this menu.
    Handle<Node> createSaveReminder;   ///< From then on, until he has an account.

    void TurnOnMultiplayer();
    /// With `visualsOnly` the connection stays as it is.
    void TurnOffMultiplayer(bool visualsOnly);
    /// For the menu's tab. A player who is signed out gets another try at signing in.
    void WentToMultiplayer();

    void Start() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void CheckForLoggedIn();
    void CheckForWentToMultiplayer();
    void ShowMultiplayer(bool isOn);
    void ShowServiceStatus();
};

}  // namespace quib
