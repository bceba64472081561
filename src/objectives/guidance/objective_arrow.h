/// The arrow that points to the next gate, or else to the player's marker on the map. It hovers
/// over the truck, turns from where it hovers towards the target, and its colour says how nearly
/// the truck is heading there. The distance, in whole metres, is on the HUD.
#pragma once

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class ObjectiveArrow final : public Singleton<ObjectiveArrow> {
public:
    Handle<UILabel> distanceToNextObjective;
    Handle<Node> distancePlate;        ///< Holds that label.
    float height = 2.8f;               ///< Over the truck's origin, clear of its roof, m.
    Color red = Color::Hex(0xff5a36);  ///< Straight ahead.
    Color yellow = Color::Hex(0xffd23f);
    Color blue = Color::Hex(0x4aa3ff);  ///< Straight behind.

    /// `away` is -1 for a truck that heads straight at the target, and 1 for one that flees it.
    Color ColorFor(float away) const;
    void FireAnimation() const;

    void Update() override;
};

}  // namespace quib
