/// The arrow in the driver's view that points to the next gate, or else to his marker on the map.
/// It hangs before the camera like a compass needle, and its colour says how nearly he is heading
/// there.
#pragma once

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class ObjectiveArrow final : public Singleton<ObjectiveArrow> {
public:
    Handle<UILabel> distanceToNextObjective;
    Handle<Node> distancePlate;        ///< Holds that label.
    Handle<Node> place;                ///< On the HUD; the arrow is seen there.
    Color red = Color::Hex(0xff5a36);  ///< Straight ahead.
    Color yellow = Color::Hex(0xffd23f);
    Color blue = Color::Hex(0x4aa3ff);  ///< Straight behind.

    /// `away` is -1 for a truck that heads straight at the target, and 1 for one that flees it.
    Color ColorFor(float away) const;
    void FireAnimation() const;

    void Update() override;
};

}  // namespace quib
