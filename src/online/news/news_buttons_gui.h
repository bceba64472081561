/// The operator's news, from the remote settings. Each entry may lead to a web page.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class UIGrid;
class UILabel;

class NewsButton : public Component {
public:
    Handle<UILabel> content;
    std::string newsUrl;

    void SetupButton(std::string text, std::string url);
    void PressedButton();
};

class NewsButtonsGUI : public Component {
public:
    std::vector<Handle<NewsButton>> newsButtons;
    Handle<UIGrid> grid;

    /// Buttons without a text are hidden, and texts without a button are left out.
    void LoadNewsStories();

    void Start() override { LoadNewsStories(); }
};

}  // namespace quib
