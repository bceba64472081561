// The home screen's news and poll, built as the game builds them.
#include "content/objectives/rewards.h"
#include "content/screens/news_screen.h"
#include "content/ui/kit.h"
#include "online/news/news_buttons_gui.h"
#include "online/news/poll_buttons_gui.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "support/fingers.h"

namespace quib {
namespace {

// Builds the real screens and reads their nodes, so that what is shown is tested together with
// what is saved.
class NewsAndPollTest : public FingerTest {
protected:
    // The services are created before a test builds its first screen.
    NewsAndPollTest() { Scenes::CreateNode("Preload", AddRewardServices); }

    /// Builds a screen asleep, lets it start, and gives back its top node.
    Node& Build(const std::function<void(const Slot&)>& fill) {
        Node& scene = Scenes::CreateNode("Home", [&](Node& node) {
            fill(Slot(kit::Screen(node, "Screen"), Vector2(300, 400)));
        });
        RunFrames();
        return scene;
    }
    Node& BuildPoll(int number) {
        // The doubled braces come out of the formatting as single ones, while the lone pair takes
        // the poll's number.
        return Build([number](const Slot& card) {
            AddPoll(card, Description::Parse(fmt::format(R"({{"number": {}, "question": "Which?",
                                                            "trucks": ["Tarn", "Vesp"]}})",
                                                         number),
                                             "poll.json"));
        });
    }
    // Tells whether the poll still asks, and checks on the way that the screen agrees with itself:
    // the thanks appear exactly when the question is hidden, and the buttons go with the question.
    static bool Asks(const Node& poll) {
        const PollButtonsGUI& gui = *poll.GetComponentInChildren<PollButtonsGUI>();
        const bool isAsking = gui.question->GetNode().IsActive();
        EXPECT_NE(gui.thankYou->GetNode().IsActive(), isAsking);
        for (const Handle<PollButton>& button : gui.pollButtons)
            EXPECT_EQ(button->GetNode().IsActive(), isAsking);
        return isAsking;
    }
};

TEST_F(NewsAndPollTest, AnEmptyNewsTextHidesItsEntryAndTheOthersCloseUp) {
    RealtimePatch& settings = UpdateManager::Instance()->rlPatch;
    settings.newsContent = {"Mud", "", "Goats", "Worlds"};
    settings.newsUrls = {"https://a.example", "", "https://c.example", ""};
    const NewsButtonsGUI& news = *Build(AddNews).GetComponentInChildren<NewsButtonsGUI>();
    const auto& buttons = news.newsButtons;

    EXPECT_FALSE(buttons[1]->GetNode().IsActive());
    EXPECT_EQ(buttons[2]->content->text, "Goats");
    EXPECT_EQ(buttons[2]->newsUrl, "https://c.example");
    // With the second entry hidden, the third moves up to one step below the first and the fourth
    // to two. The fourth has a text but no address, so an empty address does not hide an entry.
    const float step = news.grid->cellSize.y;
    const auto place = [&](int i) { return buttons[i]->GetNode().LocalPosition(); };
    EXPECT_NEAR(Distance(place(0), place(2)), step, 0.5f);
    EXPECT_NEAR(Distance(place(0), place(3)), 2 * step, 0.5f);
}

TEST_F(NewsAndPollTest, APlayerVotesOnceInEachPollAndALaterPollAsksAgain) {
    Node& third = BuildPoll(3);
    ASSERT_TRUE(Asks(third));
    Tap(*third.FindDeep("VoteVesp")->GetComponent<UIButton>());
    EXPECT_FALSE(Asks(third));
    EXPECT_TRUE(SaveManager::GetPollVotingState(3));
    // Removes the voted poll at once, so that the next one is built on its own.
    third.DestroyNow();

    // After a vote in poll 3, the older poll 1 stays closed as well, and poll 4 is the first to
    // ask again.
    for (const auto& [number, asks] : {std::pair(1, false), {3, false}, {4, true}}) {
        Node& poll = BuildPoll(number);
        EXPECT_EQ(Asks(poll), asks) << number;
        poll.DestroyNow();
    }

    // A button whose poll has gone counts no vote.
    PollButton& orphan = Scenes::CreateNode("Orphan").AddComponent<PollButton>();
    orphan.truckName = "Tarn";
    RunFrames();
    orphan.PressedButton();
    // Poll 4 was shown above but not voted in, so a vote counted by the orphan would show up here.
    EXPECT_FALSE(SaveManager::GetPollVotingState(4));
}

}  // namespace
}  // namespace quib
