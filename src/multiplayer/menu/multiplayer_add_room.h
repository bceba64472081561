/// How friends find each other: each reads his own id, which is his user name, and types another's.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quib {

class UIButton;
class UIInput;
class UILabel;

class MultiplayerAddRoom final : public Component {
public:
    Handle<UIInput> backendIdEntry;
    Handle<UIButton> addRoomButton;  ///< Works once something has been typed.
    Handle<UILabel> userNotFound;

    /// Until the player types again.
    void ShowError(std::string message);

    void Awake() override;

private:
    void CheckForValidText();
    void AddRoom();
};

class MultiplayerThisPlayerId final : public Component {
public:
    Handle<UILabel> thisPlayerIdLabel;

    /// Puts an invitation with the id on the clipboard.
    static void Share();

    /// A sign-in may come at any time.
    void Update() override;
};

}  // namespace quib
