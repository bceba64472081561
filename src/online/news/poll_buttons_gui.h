/// A question with one button for each answer. The player votes once in each poll.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class PollButton : public Component {
public:
    std::string truckName;  ///< The answer.

    void PressedButton();
};

class PollButtonsGUI : public Singleton<PollButtonsGUI> {
public:
    int currentPollNumber = 0;  ///< A higher one asks again.
    std::vector<Handle<PollButton>> pollButtons;
    Handle<UILabel> question;
    Handle<UILabel> thankYou;

    void Voted();

    void Start() override;

private:
    void Show(bool hasVoted);
};

}  // namespace quib
