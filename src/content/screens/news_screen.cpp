/*
 * Fills a slot with a column of news stories, and a card with a poll on trucks. Each button
 * carries a component of its own that answers the press, and a component on the list or the card
 * holds these in order. The story texts start empty; the poll's question and trucks come from its
 * description.
 */
#include "content/screens/news_screen.h"

#include "content/ui/kit.h"
#include "online/news/news_buttons_gui.h"
#include "online/news/poll_buttons_gui.h"

namespace quib {

void AddNews(const Slot& slot) {
    constexpr int kEntryCount = 4;
    const Theme& theme = GetTheme();
    // Four equal cells: a slot 200 high gives 50 each. The list node is only the top cell, and the
    // grid places the stories from there.
    const Vector2 size(slot.Size().x, slot.Size().y / kEntryCount);
    Node& list = slot.Aligned(size, kit::kTop).Group("News").GetNode();
    auto& news = list.AddComponent<NewsButtonsGUI>();
    news.grid = list.AddComponent<UIGrid>();
    news.grid->cellSize = size;

    for (int i = 0; i < kEntryCount; ++i) {
        UIButton& button = kit::BlankButton(Slot(list, size), "Story", kit::Look::Plain);
        Slot face = *button.GetComponent<UIRect>();
        kit::Icon(face.Left(20, 4), "Icon", "chevron_right", theme.accent);
        auto& story = button.GetNode().AddComponent<NewsButton>();
        story.content = kit::Text(face, "Content", "", {theme.caption.style, theme.text});
        story.content->style.wraps = true;
        button.onClick.Subscribe(&story, &NewsButton::PressedButton);
        news.newsButtons.push_back(story);
    }
}

void AddPoll(Slot card, const Description& poll) {
    const Theme& theme = GetTheme();
    auto& gui = card.GetNode().AddComponent<PollButtonsGUI>();
    gui.currentPollNumber = poll.Get<int>("number");
    // Takes the whole card before a row is cut, so it lies over the question and the buttons and
    // must not show along with them.
    gui.thankYou = kit::Text(card, "ThankYou", "Thanks for voting!", theme.body, Align::Center);

    const auto trucks = poll.List<std::string>("trucks");
    const std::vector<Slot> places = card.BottomRow(44, 6).Columns(trucks.size());
    gui.question = kit::Text(card, "Question", poll.Get<std::string>("question"), theme.caption,
                             Align::Center);
    for (size_t i = 0; i < trucks.size(); ++i) {
        UIButton& button = kit::Button(places[i], "Vote" + trucks[i], trucks[i]);
        auto& answer = button.GetNode().AddComponent<PollButton>();
        answer.truckName = trucks[i];
        button.onClick.Subscribe(&answer, &PollButton::PressedButton);
        gui.pollButtons.push_back(answer);
    }
}

}  // namespace quib
