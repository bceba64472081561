/// How friends find each other: each reads his own id, which is his user name, and types another's.
#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/scene/component.h"

namespace quib {

class UIButton;
class UIInput;
class UILabel;
class UIWidget;

class MultiplayerAddRoom final : public Component {
public:
    Handle<UIInput> backendIdEntry;
    Handle<UIButton> addRoomButton;  ///< Works once something has been typed.
    Handle<UILabel> userNotFound;
    Handle<UIWidget> backendIdFlasher;
    Color defaultColor;     ///< The flasher's, at rest.
    float flashSpeed = 1;   ///< Sweeps between black and white per second.
    float flashLength = 2;  ///< s.
    float errorLength = 6;  ///< s.

    /// Until the player types again, leaves the menu or has had time to read it.
    void ShowError(std::string message);
    /// Draws the eye to the field.
    void FlashBackendId();

    void Awake() override;
    void OnDisable() override;

private:
    void CheckForValidText();
    void AddRoom();
    Routine Flash();

    RoutineHandle flash;
    RoutineHandle errorShown;
};

class MultiplayerThisPlayerId final : public Component {
public:
    Handle<UILabel> thisPlayerIdLabel;
    std::string gamePage;  ///< The web address of the game's page, if it has one.

    /// An invitation to add the id, with the game's page after it.
    static std::string ShareText(std::string_view id, std::string_view page);
    /// Puts the invitation with the player's own id on the clipboard.
    void Share();

    /// A sign-in may come at any time.
    void Update() override;
};

}  // namespace quib
