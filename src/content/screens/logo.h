/// The game's logo: its name, with a mud tyre for the Q.
#pragma once

#include "content/ui/kit/slot.h"

namespace quib {

struct LogoParts {
    Node& tyre;  ///< Round, so it may be turned.
    Node& name;  ///< The Q's tail and the other letters.
};

/// In the middle of the slot, as high as that and 2.6 times as wide.
LogoParts AddLogo(const Slot& slot);

}  // namespace quib
