/// The root of the garage's multiplayer menu. It shows a player who cannot play online why not, and
/// switches the rest of the menu on and off together with the connection. A player without an
/// account, whether signed in by his device or signed out because it has none, is offered to sign
/// up or to log in.
///
/// A connection that the player did not end himself is lost: he is told so once, wherever he is,
/// and the menu goes off with it once the matchmaker has seen the connection gone; he switches on
/// again when he likes. A server that never answered is only named on the switch, which stays on
/// until he turns it off.
#pragma once

#include "platform/realtime.h"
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
    Handle<Node> playerIDandSwitch;         ///< The own id and the switch, which move as one.
    Handle<Node> playerIDandSwitchOffline;  ///< Where they stand while the menu is off.
    Handle<Node> playerIDandSwitchOnline;   ///< And while it is on.

    // One of these four shows.
    Handle<Node> signedIn;
    Handle<Node> doesNotHaveBackendConnection;
    Handle<Node> hasBackendConnectionButNoAccount;
    /// Optional; within that panel, for a device that has no account. One that has would keep it,
    /// for another account cannot take it over.
    Handle<Node> logIn;
    Handle<Node> multiplayerServiceOffline;
    Handle<UILabel> multiplayerServiceOfflineTitle;
    Handle<UILabel> multiplayerServiceOfflineMessageMain;
    Handle<UILabel> multiplayerServiceOfflineMessageSecondary;

    Handle<Node> multiplayerReminder;   ///< At each start until the player has been to this menu.
    Handle<Node> createSaveReminder;    ///< At each start after that, until he has an account.
    Handle<Node> connectionLostDialog;  ///< Wherever the player is when the connection goes.

    void TurnOnMultiplayer();
    /// With `visualsOnly` the connection stays as it is.
    void TurnOffMultiplayer(bool visualsOnly);
    /// For the menu's tab.
    void WentToMultiplayer();
    /// Opens the sign-up. A device that has no account yet gets one first, which the sign-up names.
    void CreateAccountPressed();

    void Start() override;
    void OnApplicationPause(bool isPaused) override;

private:
    /// A player who is signed out gets another try at signing in.
    void CheckForLoggedIn();
    /// A sign-in has just ended; what it brought is looked at a moment later.
    Routine CheckForLoggedInIE();
    void CheckForWentToMultiplayer();
    void ShowMultiplayer(bool isOn);
    void ShowServiceStatus();
    void OnDisconnected(DisconnectCause cause);

    bool wasConnected = false;    ///< Since the switch last went on, until it goes off.
    bool isSignUpWanted = false;  ///< Until the device's new account has come.
};

}  // namespace quib
