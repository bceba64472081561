/*
 * Fills a fixed set of buttons from the news texts and links in the remote settings, matched by
 * index; a press reports the link and then opens it.
 */
#include "online/news/news_buttons_gui.h"

#include "online/analytics_manager.h"
#include "online/update_manager.h"
#include "platform/device.h"
#include "platform/ui.h"

namespace quib {

void NewsButton::SetupButton(std::string text, std::string url) {
    content->text = std::move(text);
    newsUrl = std::move(url);
}

void NewsButton::PressedButton() {
    if (newsUrl.empty()) return;
    AnalyticsManager::ReportNewsClicked(newsUrl);
    Device::OpenLink(newsUrl);
}

void NewsButtonsGUI::LoadNewsStories() {
    const RealtimePatch& settings = UpdateManager::Instance()->rlPatch;
    for (size_t i = 0; i < newsButtons.size(); ++i) {
        const auto entryOf = [i](const std::vector<std::string>& list) {
            // The lists may be shorter than the buttons: with three buttons and two texts, the
            // third gets an empty text and is hidden below.
            return i < list.size() ? list[i] : "";
        };
        NewsButton& button = *newsButtons[i];
        button.SetupButton(entryOf(settings.newsContent), entryOf(settings.newsUrls));
        button.GetNode().SetActive(!button.content->text.empty());
    }
    grid->Reposition();
}

}  // namespace quib
