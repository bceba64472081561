/*
 * Runs a fade as a routine on a curtain sprite, which Play builds under a node of its own. The
 * routine covers the screen, lets the next scene in, waits for the load and then for the owner's
 * flag, and uncovers. It shares the record with the owner and so sees the flag change.
 */
#include "shell/utilities/fade_transitions.h"

#include "platform/scene.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr int kCurtainDepth = 1000;
constexpr Vector2 kLargerThanAnyScreen{10'000};

Routine Sweep(Handle<UISprite> curtain, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        curtain->alpha = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    // The loop stops short of the target, and a duration of 0 skips it altogether.
    curtain->alpha = to;
}

Routine OnScreenObscured(Handle<UISprite> curtain,
                         std::shared_ptr<const HalvornFadeTransition> fade) {
    curtain->color = fade->fadeToColor;
    const auto load = fade->nextScene.empty() ? nullptr : Scenes::Load(fade->nextScene);
    // Held back so that the scene cannot change while the curtain is still partly transparent.
    if (load) load->mayArrive = false;
    co_await Sweep(curtain, fade->startFaded ? 1 : 0, 1, fade->duration);
    if (load) load->mayArrive = true;
    if (fade->fadedDelay > 0) co_await Seconds(fade->fadedDelay);
    co_await Until([&] { return !load || load->isDone; });

    // Clear during the owner's wait; the full colour returns just before the sweep out.
    curtain->color = kClear;
    co_await Until([&] { return !fade->isStillLoading; });

    curtain->color = fade->fadeToColor;
    co_await Sweep(curtain, 1, 0, fade->duration);
    curtain->GetNode().Root().Destroy();
}

}  // namespace

void HalvornFadeTransition::Play(std::shared_ptr<const HalvornFadeTransition> transition) {
    Node& node = Scenes::CreateNode("Transition");
    Scenes::KeepAcrossLoads(node);
    node.AddComponent<UIRoot>().depth = kCurtainDepth;
    UISprite& curtain = node.AddChild("Curtain").AddComponent<UISprite>();
    curtain.size = kLargerThanAnyScreen;
    curtain.StartRoutine(OnScreenObscured(curtain, std::move(transition)));
}

void MenuFade::StartFade() {
    HalvornFadeTransition::Play(std::make_shared<HalvornFadeTransition>(
        HalvornFadeTransition{.fadeToColor = Color::Hex(0x202020), .duration = 1}));
}

}  // namespace quib
