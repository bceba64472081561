/// What the garage's screens have in common.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/handle.h"

namespace quib {

class TruckMainMaster;
class TruckMainSlave;
class UIButton;
class UILabel;

/// The selected truck, or an empty handle while it is being replaced. A tap then changes nothing.
Handle<TruckMainSlave> TruckOnShow();

/// Two arrows that step through one of the truck's options, and the label between them.
struct OptionArrows {
    /// `step` is -1 or +1.
    using Change = std::function<void(TruckMainMaster& master, TruckMainSlave& truck, int step)>;

    Handle<UIButton> previous;
    Handle<UIButton> next;
    Handle<UILabel> label;

    /// Calls `change` at each tap while a truck is on show.
    void Bind(const Object* owner, const Change& change) const;
    /// Shows the index counted from 1, and hides an arrow that would step past an end.
    void Show(int index, bool isAtBeginning = false, bool isAtEnd = false) const;
};

}  // namespace quib
