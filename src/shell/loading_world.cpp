/*
 * Shows the loading labels and draws progress by enabling the matching number of tick sprites
 * under the bar.
 */
#include "shell/loading_world.h"

#include "platform/ui.h"

namespace quib {

void LoadingWorld::Show() {
    SetShown(true);
}

Routine LoadingWorld::ShowIE() {
    constexpr float kDelay = 0.5f;
    co_await Seconds(kDelay);
    Show();
}

void LoadingWorld::Increment(float value) {
    for (int i = 0; i < kTickCount; ++i) {
        // Tick i is lit once the progress exceeds i / 30: 0 lights none, 0.5 lights ticks 0 to 14,
        // and 1 lights all.
        bar->Child(i).GetComponent<UISprite>()->SetEnabled(value * kTickCount > i);
    }
}

void LoadingWorld::Reset() {
    Increment(0);
    SetShown(false);
}

void LoadingWorld::SetShown(bool isShown) {
    bw->SetEnabled(isShown);
    pw->SetEnabled(isShown);
    bar->SetActive(isShown);
}

}  // namespace quib
