#include "content/ui/kit.h"
#include "platform/debug_gui.h"
#include "platform/render.h"
#include "support/fingers.h"

namespace quib {
namespace {

constexpr Color kRed{1, 0, 0};

class DrawnUi : public FingerTest {
protected:
    DrawnUi() : FingerTest({Display::Offscreen, 480, 360, 0.02f, 1}) {}

    Routine Capture() {
        co_await EndOfFrame();
        picture = Graphics::CaptureScreen();
    }
    void Look() {
        screen.GetComponent<UIPanel>()->StartRoutine(Capture());
        RunFrames();
    }
    float RedAt(Vector2 units) const {
        const Vector2 pixel = UIRoot::Of(screen).ToScreen({units, 0});
        return picture.At(pixel.x, pixel.y).r;
    }

    Node& screen = kit::Screen(Scenes::CreateNode("Scene"), "Screen");
    Slot middle{screen, Vector2(400, 400)};
    Image picture;
};

TEST_F(DrawnUi, ARingIsFilledClippedAndFadedInOneDrawCall) {
    auto& panel = middle.Inset(0, 40).Add<UIPanel>("Panel");
    panel.clips = true;
    panel.alpha = 0.5f;
    UISprite& ring = kit::Box(Slot(panel).Aligned({400, 400}), "Ring", kRed, UISprite::kRound);
    ring.lineWidth = 80;
    ring.fill = UISprite::Fill::Clockwise;
    ring.fillAmount = 0.75f;
    kit::Text(middle.Moved({0, 300}), "Label", "Text");
    Look();

    for (const Vector2 shown : {Vector2(110, 110), {110, -110}, {-110, -110}, {0, -140}}) {
        EXPECT_NEAR(RedAt(shown), 0.5f, 0.02f) << shown.x << " " << shown.y;
    }
    for (const Vector2 unfilledHollowCornerClipped :
         {Vector2(-110, 110), {20, -20}, {190, 150}, {0, -180}}) {
        EXPECT_EQ(RedAt(unfilledHollowCornerClipped), 0);
    }
    EXPECT_EQ(Graphics::LastFrame().overlayDrawCalls, 1);
}

TEST_F(DrawnUi, TextOutlastsAFullGlyphAtlas) {
    UILabel& label = kit::Text(middle.Aligned({}), "Label", "", GetTheme().hero, Align::Center);
    label.style = {Typeface::Bold, 600};
    for (char letter = '!'; letter <= 'z'; ++letter) {
        label.text = letter;
        RunFrames();
    }
    label.text = "H";
    Look();
    EXPECT_GT(RedAt({0, 10}), 0.9f);
    EXPECT_EQ(RedAt({0, 150}), 0);
}

TEST_F(DrawnUi, ADebugWindowTakesTheClickFromTheScreenUnderIt) {
    struct Display : Component {
        int clicks = 0;
        void OnGUI() override {
            DebugGui::Window("Window", {0, 0}, [this] {
                clicks += DebugGui::Button("A button\nthat fills\nthe window");
            });
        }
    };
    UIButton& under = kit::Button(middle, "Under", "Under");
    under.onPress.Subscribe([] { ADD_FAILURE() << "the touch went through"; });
    const Display& display = screen.AddComponent<Display>();
    RunFrames(3);
    Lift(At(under));
    Tap(under);
    EXPECT_EQ(display.clicks, 1);
}

}  // namespace
}  // namespace quib
