/// What is seen of a winch: a flag at the anchor, the rope, and the hook, which is stowed on the
/// drum while the rope is in.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class LineRenderer;

struct WinchFittings {
    Handle<Node> winchFlag;
    Handle<Node> proLinkModel;  ///< The hook at the flag, which turns with the rope.
    Handle<Node> winchModelNoProlink;
    Handle<Node> winchModelWithProlink;
    Handle<LineRenderer> line;

    /// Takes the flag off the truck, so that it can stay behind in the world.
    void DetachFlag();
    void ShowRope(bool isOut);
    /// Turns the hook away from the rope's next point.
    void AimLink(Vector3 ropePoint);
};

/// A rope without a pull, for a truck that is only looked at.
class WinchProxy : public Component, public WinchFittings {
public:
    /// The flag stays at `offset` from the anchor, or without one from the world's origin.
    void StartWinch(Vector3 offset, Handle<Node> anchor = {});
    /// The same for an anchor on the truck of the player with this id, which is not looked up:
    /// the flag stays at `offset` from the world's origin.
    void StartWinch(Vector3 offset, int targetPlayerID);
    void EndWinch() { ShowRope(false); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<Node> anchorNode;
    Vector3 winchAnchorPositionOffset;
};

/// Marks a good place for an anchor.
class WinchPoint : public Component {
public:
    Handle<Node> go;  ///< The marker.

    /// True switches the marker over, and false leaves it as it is.
    void ShowGate(bool show) {
        if (GetNode().IsActive()) go->SetActive(go->IsActive() != show);
    }

    void OnEnable() override { go->SetActive(false); }
};

}  // namespace quib
