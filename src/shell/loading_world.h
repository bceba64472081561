/// The bar of ticks on the loading screen, which the world loader fills.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class UILabel;

class LoadingWorld : public Component {
public:
    static constexpr int kTickCount = 30;

    Handle<UILabel> bw;     ///< Says that a world is being built.
    Handle<UILabel> pw;     ///< Asks the player to wait.
    Handle<UILabel> error;  ///< The loader shows this and the next when it stalls.
    Handle<UILabel> warning;
    Handle<Node> bar;  ///< Its children are the ticks' sprites.

    void Show();
    /// The same, half a second later.
    Routine ShowIE();
    /// Sets the bar to a progress in 0..1.
    void Increment(float value);
    /// Empties the bar, and hides it and its labels.
    void Reset();

private:
    void SetShown(bool isShown);
};

}  // namespace quib
