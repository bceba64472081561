/// A test screen for the backend's per-player data. It writes single keys here and there, and pulls
/// the cloud's if their counter is higher. That counter is the saved game's own.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "protocol/backend_messages.h"

namespace quib {

class UIButton;
class UIInput;
class UILabel;

class BackendSaveGame : public Component {
public:
    Handle<UILabel> statusText;
    Handle<UIButton> saveButton;
    Handle<UIInput> saveKey;
    Handle<UIInput> saveValue;
    Handle<UIButton> incrementButton;
    Handle<UILabel> incrementText;
    Handle<UIButton> pullFromCloudButton;

    void IncrementTransaction();
    void SetUserSingleData();
    void SetAllUserData();
    void SyncData();

    void Start() override;

private:
    void Pull(const backend::TextMap& cloud);
    void Tell(const std::string& status);
    void ShowCounter();
};

}  // namespace quib
