/// The surface that the player sees and touches, in pixels from its bottom left corner.
#pragma once

#include "platform/maths.h"

namespace quib {

class Screen {
public:
    static inline int width = 1280;  ///< Follows the window.
    static inline int height = 720;
    /// What notches and rounded corners hide at the left, bottom, right and top. None on a desktop.
    static inline Vector4 insets;

    static Vector2 Size() { return {width, height}; }
    static Rect SafeArea() {
        return {insets[0], insets[1], width - insets[0] - insets[2],
                height - insets[1] - insets[3]};
    }
};

}  // namespace quib
