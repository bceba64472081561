#include "content/screens/loading_screen.h"
#include "content/ui/kit.h"
#include "shell/gui_switches.h"
#include "shell/links/sponsors_scroll_view_gui.h"
#include "shell/loading_world.h"
#include "shell/menu/tween_scroll_view.h"
#include "shell/menu/ui_change_label_text.h"
#include "shell/menu/ui_on_screen_control_transitions.h"
#include "shell/screen_fade.h"
#include "support/fingers.h"

namespace quib {
namespace {

class ShellScreensTest : public FingerTest {
protected:
    /// Builds a screen asleep, and lets it start.
    void Build(const Prefab& fill) {
        Scenes::CreateNode("Scene", [&](Node& scene) { fill(kit::Screen(scene, "Screen")); });
        RunFrames();
    }

    ScreenFade& ClearFade() {
        Scenes::CreateNode("Scene", AddScreenFade);
        ScreenFade::Instance()->FadeIn();
        RunSeconds(1);
        return *ScreenFade::Instance();
    }
    static float Cover() {
        const UISprite& fader = *ScreenFade::Instance()->fader;
        return fader.GetNode().IsActive() ? fader.alpha : 0;
    }

    /// A view 200 wide on content 600 wide.
    static UIScrollView& AddStrip(Node& screen) {
        Node& strip = Slot(screen, Vector2(200, 50)).Add<UIPanel>("Strip").GetNode();
        auto& view = strip.AddComponent<UIScrollView>();
        view.content = strip.AddChild("Content");
        view.scrollsX = true;
        view.scrollsY = false;
        kit::Box(Slot(*view.content, Vector2(600, 50)), "Logos", kWhite);
        return view;
    }
};

TEST_F(ShellScreensTest, TheFadeCoversWaitsAndUncovers) {
    ClearFade().FadeOut(true, 0.5f, 1);
    for (const float expected : {0.48f, 0.96f, 1.0f, 1.0f, 1.0f, 1.0f, 0.64f, 0.16f, 0.0f}) {
        RunSeconds(0.24f);
        EXPECT_NEAR(Cover(), expected, 0.1f) << Time::Now();
    }
    EXPECT_FALSE(UIPointer::NodeAt({100, 100}));
}

TEST_F(ShellScreensTest, AnEarlierFadeDoesNotUncoverALaterOne) {
    ScreenFade& fade = ClearFade();
    for (const float gap : {1.0f, 1.8f}) {
        fade.FadeOut(true, 0.5f, 1);
        RunSeconds(gap);
        fade.FadeOut(false, 0.5f, 0);
        RunSeconds(3);
        EXPECT_EQ(Cover(), 1) << gap;
    }
}

TEST_F(ShellScreensTest, TheLoadingBarLightsItsShareOfTicks) {
    Scenes::CreateNode("Scene", [](Node& scene) { AddLoadingScreen(scene); });
    LoadingWorld& loading = *Scenes::Find<LoadingWorld>();
    for (const auto& [value, lit] : {std::pair(1.0f, 30), {0.5f, 15}, {0.7333f, 22}, {0.0f, 0}}) {
        loading.Increment(value);
        const auto ticks = loading.bar->GetComponentsInChildren<UISprite>();
        EXPECT_EQ(std::ranges::count_if(ticks, [](const auto& tick) { return tick->IsEnabled(); }),
                  lit);
    }
}

TEST_F(ShellScreensTest, APanelShownWhileItSlidesOutStays) {
    Handle<UIOnScreenControlTransitions> panel;
    Build([&](Node& screen) {
        Node& node = screen.AddChild("Panel");
        node.AddChild("Holder");
        node.AddComponent<TweenPosition>();
        node.AddComponent<TweenPosition>().group = UIOnScreenControlTransitions::kHideGroup;
        panel = node.AddComponent<UIOnScreenControlTransitions>();
    });
    panel->SetNewStartingPosition(-500);
    panel->SetNewEndPosition(40);

    panel->Show();
    RunSeconds(1);
    panel->Hide();
    RunFrames(3);
    EXPECT_TRUE(panel->holder->IsActive());
    panel->Show();
    RunSeconds(1);
    EXPECT_TRUE(panel->holder->IsActive());
    EXPECT_EQ(panel->GetNode().LocalPosition().y, 40);

    panel->Hide();
    RunSeconds(1);
    EXPECT_FALSE(panel->holder->IsActive());
}

TEST_F(ShellScreensTest, TheSponsorsTurnAtTheEndAndGiveWayToAFinger) {
    Handle<UIScrollView> view;
    Build([&](Node& screen) {
        view = AddStrip(screen);
        view->GetNode().AddComponent<SponsorsScrollViewGUI>().speed = 0.2f;
    });
    const auto positionAfter = [&](float seconds) {
        RunSeconds(seconds);
        return view->Position().x;
    };
    EXPECT_NEAR(positionAfter(6.4f), 1, 0.01f);
    EXPECT_NEAR(positionAfter(2.1f), 0.6f, 0.02f);

    Drag(At(*view), {-80, 0});
    const float left = view->Position().x;
    EXPECT_GT(left, 0.7f);
    EXPECT_NEAR(positionAfter(2.8f), left, 0.01f);
    EXPECT_GT(std::abs(positionAfter(2.5f) - left), 0.1f);
}

TEST_F(ShellScreensTest, AGlidingScrollViewStopsAtItsEnd) {
    Handle<UIScrollView> view;
    Build([&](Node& screen) { view = AddStrip(screen); });
    TweenScrollView::Begin(*view->content, 0.2f, {-5000, 0, 0});
    RunSeconds(0.3f);
    EXPECT_NEAR(view->content->LocalPosition().x, -200, 1);
}

TEST_F(ShellScreensTest, ALabelCyclesThroughItsTextsAndHidesOnZ) {
    Handle<UILabel> label;
    Build([&](Node& screen) {
        screen.AddComponent<TurnOffMenuGUI>();
        label = kit::Text(Slot(screen, Vector2()), "Label", "own");
        auto& changer = label->GetNode().AddComponent<UIChangeLabelText>();
        changer.strings = {"first", "second"};
        changer.shouldCycle = true;
    });
    for (const char* expected : {"first", "second", "own", "first"}) {
        label->GetComponent<UIChangeLabelText>()->ChangeText();
        EXPECT_EQ(label->text, expected);
    }
    for (const bool isShown : {false, true}) {
        Strike("z");
        EXPECT_EQ(label->IsEnabled(), isShown);
    }
}

}  // namespace
}  // namespace quib
