/*
 * Builds the loading screen, its dusk backdrop and the fade that covers the change between worlds.
 * AddDusk draws the sky and hills, AddLoadingBackdrop adds the logo, and AddLoadingScreen puts the
 * progress lines on top and hands them to a LoadingWorld component. AddScreenFade is a separate
 * screen with its own tween.
 */
#include "content/screens/loading_screen.h"

#include "content/screens/logo.h"
#include "content/ui/kit.h"
#include "platform/random.h"
#include "shell/loading_world.h"
#include "shell/screen_fade.h"

namespace quib {
namespace {

constexpr int kFadeDepth = 400;
// Greater than the fade's depth, so the loading screen stays in front of a darkened window.
constexpr int kLoadingDepth = 500;

/// Squares on their corners along the bottom of the window, enough for the widest.
void AddHills(Node& layer, float height, Color color, uint64_t seed) {
    constexpr float kReach = 1300;
    const Slot foot = kit::Dock(layer, "Hills", kit::kBottom, {});
    // The fixed seed gives the same skyline on every run. The numbers are drawn in sequence for
    // width, size and step, so adding or moving a draw changes all the hills after it.
    Random random(seed);
    for (float x = -kReach; x < kReach; x += height * random.Range(0.9f, 1.6f)) {
        // Flattened by a parent, since a node is scaled before it is turned.
        const Slot hill = foot.Moved({x, -GetTheme().margin}).Group("Hill");
        hill.GetNode().SetLocalScale({random.Range(1.5f, 2.1f), 1, 1});
        const Vector2 side(height * random.Range(1.0f, 1.5f));
        // Turned by 45 degrees, a square of side 210 rises about 148 above its centre; the lower
        // half falls below the foot line.
        kit::Box(hill.Aligned(side), "Peak", color, 8).GetNode().SetLocalEulerAngles({0, 0, 45});
    }
}

Node& AddTicks(const Slot& slot) {
    const Slot bar = slot.Group("Bar");
    // The count comes from LoadingWorld, so the bar has as many ticks as that component works
    // with. They start unlit, with their nodes still active.
    for (const Slot& cell : bar.Cells(LoadingWorld::kTickCount, 1, 5)) {
        kit::Box(cell, "Tick", GetTheme().accent, 2).SetEnabled(false);
    }
    return bar.GetNode();
}

}  // namespace

Node& AddDusk(Node& screen, std::string name) {
    Node& layer = kit::Layer(screen, std::move(name));
    kit::Cover(layer, "Sky", Color::Hex(0x2b3a52)).gradient = Color::Hex(0xd09a80);
    // The taller, paler row is added first and so lies behind the low dark one.
    AddHills(layer, 210, Color::Hex(0x181d29), 3);
    AddHills(layer, 120, kNight, 8);
    return layer;
}

Node& AddLoadingBackdrop(Node& screen) {
    Node& layer = AddDusk(screen, "LoadingWorld");
    AddLogo(kit::Dock(layer, "Heading", kit::kMiddle, {0, 140}, {0, 130}));
    return layer;
}

Node& AddLoadingScreen(Node& scene) {
    const Theme& theme = GetTheme();
    Node& layer = AddLoadingBackdrop(kit::Screen(scene, "Loading", kLoadingDepth));
    Slot lines = kit::Dock(layer, "Progress", kit::kMiddle, {520, 200}, {0, -90});
    // Each call takes the next row from `lines`, so the order of the calls, with the track between
    // them, is the order on the screen.
    const auto addLine = [&](std::string name, std::string text, const TextRole& role) -> UILabel& {
        return kit::Text(lines.Row(28), std::move(name), std::move(text), role, Align::Center);
    };

    auto& loading = layer.AddComponent<LoadingWorld>();
    loading.bw = addLine("Building", "Building the world", theme.value);
    const Slot track = lines.Row(26);
    kit::Box(track, "Track", theme.well, 6);
    loading.bar = AddTicks(track.Inset(5));
    loading.pw = addLine("Wait", "Please wait", theme.caption);
    loading.warning = addLine("Warning", "This is taking longer than it should.", theme.body);
    loading.error = addLine("Error", "", theme.caption);
    // Both lines keep their rows while hidden, so nothing shifts when one of them appears.
    loading.warning->GetNode().SetActive(false);
    loading.error->GetNode().SetActive(false);
    return layer;
}

void AddScreenFade(Node& scene) {
    Node& screen = kit::Screen(scene, "Fade", kFadeDepth);
    auto& fade = screen.AddComponent<ScreenFade>();
    // The slot has no size of its own; the anchor below stretches the picture over the whole
    // window, including the parts outside the safe area. It is added before the fader and so lies
    // under it.
    fade.screenbuffer = Slot(screen, Vector2()).Add<UITexture>("Screenbuffer");
    auto& anchor = fade.screenbuffer->GetNode().AddComponent<UIAnchor>();
    anchor.stretchesWidth = anchor.stretchesHeight = anchor.ignoresSafeArea = true;

    fade.fader = kit::Cover(screen, "Fader", kNight);
    screen.AddComponent<UIPlayTween>().target = fade.fader->GetNode();
    auto& tween = fade.fader->GetNode().AddComponent<TweenAlpha>();
    tween.duration = 0.5f;
    tween.easing = Easing::Linear;
    // The fade follows the game's time scale, so it stands still while that is zero.
    tween.ignoresTimeScale = false;
    // The first world comes out of the dark, like every later one.
    tween.SkipToEnd();
}

}  // namespace quib
