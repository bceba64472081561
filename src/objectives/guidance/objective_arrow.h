/// The arrow that points to the next gate, or else to the player's marker on the map. It hovers
/// just beyond the truck, turns from where it hovers towards the target, and its colour says how
/// nearly the truck is heading there. The distance, in whole metres, is on the HUD.
///
/// Its model is flat, on a child node that takes the heading alone and leans it back towards the
/// camera, as a map on a table is tipped up to be read: an arrow seen edge on, or end on from
/// behind, would be a blob. It grows with its distance from the camera, so that it is as plain from
/// the roadside as from the cab.
#pragma once

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class ObjectiveArrow final : public Singleton<ObjectiveArrow> {
public:
    Handle<UILabel> distanceToNextObjective;
    Handle<Node> distancePlate;        ///< Holds that label.
    Handle<Node> shape;                ///< Carries the model, if it is not on the arrow's node.
    float height = 2.1f;               ///< Over the truck's origin, m.
    float ahead = 4.6f;                ///< Beyond the truck's origin, away from the camera, m.
    float mostOverEye = 0.08f;         ///< Rise over the camera, per metre away: under a roof.
    float seenFrom = 50;               ///< Least angle between the model and the view, degrees.
    float sizeDistance = 9;            ///< From the camera, at which the model has its own size, m.
    Color red = Color::Hex(0xff5a36);  ///< Straight ahead.
    Color yellow = Color::Hex(0xffd23f);
    Color blue = Color::Hex(0x4aa3ff);  ///< Straight behind.

    /// `away` is -1 for a truck that heads straight at the target, and 1 for one that flees it.
    Color ColorFor(float away) const;
    void FireAnimation() const;

    void Update() override;

private:
    Vector3 PlaceBy(const Node& truck, Vector3 target) const;
    /// Turns the model to the target's heading, leant back towards the camera.
    void FaceTheCamera(Vector3 target) const;
};

}  // namespace quib
