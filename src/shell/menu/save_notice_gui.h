/// Tells the player when something has gone wrong with the saved game.
#pragma once

#include "platform/preferences.h"
#include "platform/ui/widgets/label.h"

namespace quib {

class SaveNoticeGUI : public Component {
public:
    Handle<Node> dialog;
    Handle<UILabel> message;

    void Update() override {
        if (dialog->IsActive()) return;
        if (const auto notice = Preferences::TakeNotice()) {
            message->text = *notice;
            dialog->SetActive(true);
        }
    }
};

}  // namespace quib
