/*
 * Defines the four scenes that run before the main one and registers a builder for each under its
 * name. The first scene and both splashes start from the same dark backdrop. The preload scene
 * instead fills the truck and world catalogue and adds the services and the focus ring. The
 * splashes are built from small tween helpers, Slide and Faded, whose results go straight into the
 * handles of the animation components.
 */
#include "content/scenes/startup_scenes.h"

#include "content/objectives/rewards.h"
#include "content/scenes/account_services.h"
#include "content/screens/loading_screen.h"
#include "content/screens/logo.h"
#include "content/trucks/trucks.h"
#include "content/ui/kit.h"
#include "content/worlds/worlds.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/startup/clear_shader_cache.h"
#include "shell/startup/download_obb_example.h"
#include "shell/startup/quib_splash_animation.h"
#include "shell/startup/splash_animations.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

Node& DarkScreen(Node& scene) {
    Node& screen = kit::Screen(scene, "Splash");
    kit::Cover(screen, "Backdrop", kNight);
    return screen;
}

// Moves a rect by `distance` from where it stands now. The start is read here, so the rect must
// already be in its first position when this is called.
TweenPosition& Slide(const UIRect& rect, Vector2 distance, float duration) {
    auto& tween = rect.GetNode().AddComponent<TweenPosition>();
    tween.from = rect.GetNode().LocalPosition();
    tween.to = tween.from + Vector3(distance, 0);
    tween.duration = duration;
    tween.easing = Easing::InOut;
    return tween;
}

Node& Faded(Node& node, float duration, float delay = 0) {
    auto& tween = node.AddComponent<TweenAlpha>();
    tween.duration = duration;
    tween.delay = delay;
    // Rewound once the times are set, so that a node with a delay waits at the start of its fade.
    // The name in the game's splash waits 0.5 s in this way.
    tween.ResetToBeginning();
    return node;
}

void BuildFirstScene(Node& scene) {
    Node& screen = DarkScreen(scene);
    screen.AddComponent<ClearShaderCache>();
    screen.AddComponent<DownloadObbExample>();
}

/// Shows which button the keys or a gamepad would press, over every screen.
void AddFocusRing(Node& scene) {
    constexpr int kFocusDepth = 1000;
    const Theme& theme = GetTheme();
    Node& screen = kit::Screen(scene, "Focus", kFocusDepth);
    // `UIFocus::ring` is static and is used beyond this scene, so the ring has to survive the next
    // load. The node kept is the parent of the one that kit::Screen returns, which takes the whole
    // screen along.
    Scenes::KeepAcrossLoads(*screen.Parent());
    UISprite& ring = kit::Box(Slot(screen, Vector2(0)), "Ring", theme.accent, theme.panelRadius);
    ring.lineWidth = 3;
    ring.GetNode().SetActive(false);
    UIFocus::ring = ring;
}

void BuildPreload(Node& scene) {
    auto& catalogue = scene.AddChild("Catalogue").AddComponent<TruckAndLevelManager>();
    // The two lists run in parallel: a truck's price has the same index as its name, so always add
    // to both together.
    for (const auto& [name, price] : TruckOffers()) {
        catalogue.truckList.push_back(name);
        catalogue.truckPriceList.push_back(price);
    }
    catalogue.levels = WorldCatalogue();
    AddRewardServices(scene);
    AddAccountServices(scene);
    AddFocusRing(scene);
}

void BuildMakerSplash(Node& scene) {
    constexpr Vector2 kSize{560, 280};
    constexpr float kOpening = 0.8f;  // s.
    const Theme& theme = GetTheme();
    Node& screen = DarkScreen(scene);
    auto& window = Slot(screen, kSize).Add<UIPanel>("Halvorn");
    window.clips = true;

    // Each Row uses up some of `lines` from the top. The shutters further down start from a new
    // Slot of the window, so they cover all of it and not just the rest.
    Slot lines = window;
    kit::Icon(lines.Row(130, 0), "Peaks", "terrain");
    UILabel& name = kit::Text(lines.Row(80, 0), "Name", "HALVORN", theme.hero, Align::Center);
    name.style.typeface = Typeface::Bold;
    name.style.letterSpacing = 0.18f;
    auto& rule = lines.Row(4).Inset(70, 0).Add<UIPanel>("Rule");
    // The rule is only 4 high and the gleam 80, so clipping leaves a thin streak of light that
    // runs along the line.
    rule.clips = true;
    kit::Box(rule, "Line", theme.accent.Scaled(0.75f), 0);
    UISprite& gleam =
        kit::Box(Slot(rule).Aligned({90, 80}).Moved({-kSize.x / 2, 0}), "Gleam", kWhite);
    gleam.softness = 60;
    kit::Text(lines.Row(40), "Games", "GAMES", theme.value, Align::Center).style.letterSpacing =
        0.8f;

    // Two halves of 280 each. A shutter slides 280 outwards, from its half of the 560 wide window
    // to beyond the edge, where the window clips it. Inset(-1) makes each shutter a unit larger on
    // every side, so that no gap shows where they meet. The gleam starts 280 to the left and
    // travels 560, ending 280 to the right.
    const std::vector<Slot> halves = Slot(window).Cells(2, 1, 0);
    const Vector2 aside(kSize.x / 2, 0);
    screen.AddComponent<SplashAnimations>().halvornAnimation = {
        Slide(kit::Box(halves[0].Inset(-1), "LeftShutter", kNight, 0), -aside, kOpening),
        Slide(kit::Box(halves[1].Inset(-1), "RightShutter", kNight, 0), aside, kOpening),
        Slide(gleam, 2.0f * aside, 0.9f)};
}

void BuildGameSplash(Node& scene) {
    Node& screen = DarkScreen(scene);
    const LogoParts logo = AddLogo(Slot(screen, Vector2(0, 230)));
    screen.AddComponent<AudioSource>().clip = Resources::Load<AudioClip>("Sounds/Logo");

    auto& splash = screen.AddComponent<QuibSplashAnimation>();
    splash.rotationAmplitude = -0.15f;
    splash.scaleAmplitude = 0.0015f;
    splash.dizezev = Faded(logo.tyre, 0.7f);
    // With its delay the name is complete at 1.4 s, after the tyre at 0.7 s.
    splash.quib = Faded(logo.name, 0.9f, 0.5f);
    splash.loadingWorld = Faded(AddLoadingBackdrop(screen), 0.5f);
}

}  // namespace

void RegisterStartupScenes() {
    Scenes::Register(kFirstScene, BuildFirstScene);
    Scenes::Register("Preload", BuildPreload);
    Scenes::Register("Splash1", BuildMakerSplash);
    Scenes::Register("Splash2", BuildGameSplash);
}

}  // namespace quib
