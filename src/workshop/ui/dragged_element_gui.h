/// Marks a control or gauge that can be dragged about the screen.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class DraggedElementGUI final : public Component {
public:
    enum class DraggableType {
        SteeringWheel,
        SteeringArrows,
        ThrottleArrows,
        ThrottlePedals,
        Speedo,
        Tach
    };

    DraggableType type = DraggableType::SteeringWheel;

    /// Moves the element within its parent, once the last step of a drag is over.
    Routine Delay(Vector2 newPos) {
        constexpr float kDelay = 0.05f;  // s.
        co_await Seconds(kDelay);
        GetNode().SetLocalPosition({newPos, GetNode().LocalPosition().z});
    }
};

}  // namespace quib
