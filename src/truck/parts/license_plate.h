#pragma once

#include "platform/scene/component.h"

namespace quib {

class WorldLabel;

/// Shows the driver's name on a truck's number plate.
class LicensePlate final : public Component {
public:
    Handle<WorldLabel> plate;

    /// In a room that is the truck's owner, and otherwise the account. Without a name the plate
    /// keeps its text.
    void SetName();
};

}  // namespace quib
