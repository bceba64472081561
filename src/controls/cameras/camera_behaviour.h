/// The bases of the behaviours that move a camera mount after a truck.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace quib {

class Rigidbody;

class CameraBehaviour : public Component {
public:
    Handle<Node> targetNode;  ///< The player's truck, unless it is set.
    Handle<Rigidbody> targetBody;

    virtual void SetCameraTarget(Node& node);

protected:
    /// False while there is no truck to follow.
    bool FindTarget();
    /// The turn of a rotation about the vertical alone.
    static Quaternion HeadingOf(Quaternion rotation) { return Euler(0, ToEuler(rotation).y, 0); }
};

/// Moves in the physics steps, and is shown between the last two as the truck is, so that it is
/// smooth and in the same place at any frame rate.
class ChaseCamera : public CameraBehaviour {
public:
    /// What it never goes into or behind. Besides these it keeps out of trees, walls and hoops.
    LayerMask layerMask = MaskOf(Layer::Ground);

    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    struct Shot {
        Vector3 position;
        Vector3 lookPoint;
    };

    /// The shot after one more step from `position`.
    virtual Shot Step(Vector3 position) = 0;
    /// Where a camera that has just been selected, or has lost its truck, begins.
    virtual Vector3 RestPosition() = 0;
    bool IsInReverseGear() const;
    /// A metre above the highest of these surfaces, if one is over the point or just under it.
    static Vector3 KeptAbove(Vector3 point, LayerMask surfaces);

private:
    /// Pulled in before whatever hides the truck, or moved round or over it when that would
    /// bring the camera up against the truck.
    Shot KeptInSight(Shot shot) const;
    /// How far from `look` towards `eye` the lens can go without entering anything, m. `leaves`
    /// are the crowns that it feels besides the solid things.
    float FreeSight(Vector3 look, Vector3 eye, LayerMask leaves) const;
    /// Whether something is within the lens's reach of `eye`, which looks along `sight`.
    bool LensTouches(Vector3 eye, Vector3 sight) const;
    bool IsInSight(Vector3 look, Vector3 eye) const;
    /// The point the least way round the truck from `eye`, at its height and distance, from which
    /// the truck is in sight, if there is one within reach.
    std::optional<Vector3> SwungIntoSight(Vector3 look, Vector3 eye) const;
    /// The lowest point over `eye` from which the truck is in sight, if there is one in reach.
    std::optional<Vector3> RaisedIntoSight(Vector3 look, Vector3 eye) const;
    /// Around the bodywork of the truck, in the world's axes; empty for a truck without one.
    Bounds BodyBounds() const;

    Shot previous;
    Shot current;
    Vector3 shownPosition;  ///< Tells when someone else has moved the mount.
    bool hasShot = false;   ///< Has made a step since it was enabled.
};

}  // namespace quib
