/*
 * Switches the visible parts of a winch between stowed and out, and redraws the proxy's rope as
 * one straight segment per frame. The line's enabled state doubles as the proxy's on/off state:
 * ShowRope sets it and Update reads it.
 */
#include "vehicle/winch/winch_fittings.h"

#include "platform/render.h"
#include "platform/scene.h"

namespace quib {

void WinchFittings::DetachFlag() {
    winchFlag->SetParent(nullptr);
    winchFlag->SetActive(false);
}

void WinchFittings::ShowRope(bool isOut) {
    // While a truck is being destroyed, any of these may be gone already.
    if (line) line->SetEnabled(isOut);
    if (winchFlag) winchFlag->SetActive(isOut);
    if (winchModelNoProlink) winchModelNoProlink->SetActive(isOut);
    if (winchModelWithProlink) winchModelWithProlink->SetActive(!isOut);
}

void WinchFittings::AimLink(Vector3 ropePoint) {
    // The quarter turn is applied first, about the hook's own forward axis, so it rolls the hook
    // without changing where it points.
    proLinkModel->SetRotation(LookRotation(proLinkModel->Position() - ropePoint) * Euler(0, 0, 90));
}

void WinchProxy::Awake() {
    DetachFlag();
    EndWinch();
}

void WinchProxy::StartWinch(Vector3 offset, Handle<Node> anchor) {
    winchAnchorPositionOffset = offset;
    anchorNode = std::move(anchor);
    ShowRope(true);
}

void WinchProxy::StartWinch(Vector3 offset, int /*targetPlayerID*/) {
    // The empty handle also clears an anchor left from an earlier start.
    StartWinch(offset, Handle<Node>());
}

void WinchProxy::Update() {
    if (!line->IsEnabled()) return;
    // Only the anchor's position counts, so its turning does not swing the offset: (10, 0, 5) plus
    // (0, 1, 0) gives (10, 1, 5).
    winchFlag->SetPosition((anchorNode ? anchorNode->Position() : kZero) +
                           winchAnchorPositionOffset);
    line->points = {winchFlag->Position(), GetNode().Position()};
    AimLink(GetNode().Position());
}

void WinchProxy::OnDestroy() {
    // Once detached, the flag no longer goes with the truck's nodes.
    if (winchFlag) winchFlag->Destroy();
}

}  // namespace quib
