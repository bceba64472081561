/// Components that make their node go with another one.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace quib {

/// Stays at its target's position.
class MovePosition : public Component {
public:
    Handle<Node> target;

    void Update() override { GetNode().SetPosition(target->Position()); }
};

/// Keeps looking at its target.
class MoveRoation : public Component {
public:
    /// Chooses a further turn, for models that are built along another axis.
    enum class UpDirection { Y, Yneg, Z, Zneg, X, Xneg };

    Handle<Node> main;  ///< Its up is this node's up.
    Handle<Node> target;
    UpDirection upDirection = UpDirection::Y;

    void Update() override;
};

/// Moves as far as its target does, along the world axes that it follows.
class TargetFollower : public Component {
public:
    Handle<Node> Target;
    bool FollowTargetX = true;
    bool FollowTargetY = true;
    bool FollowTargetZ = true;

    void FixedUpdate() override;

private:
    std::optional<Vector3> oldTargetPosition;
};

}  // namespace quib
