/// A picker of the view's size that needs no menu: it goes by the screen's shape alone.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class ScreenSettings : public Component {
public:
    /// After a second, brings a screen of more than 720 lines down to the usual size for its shape,
    /// and to 30 frames a second.
    Routine SetScreenStuff();
};

}  // namespace quib
