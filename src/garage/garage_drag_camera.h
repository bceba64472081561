/// Lets a finger drag a camera sideways along a row of bays. When the finger lifts, the camera
/// jumps to the nearest one. It sits on the rectangle that takes the drag.
///
/// Places are taken in the space of the camera's parent, so that a camera on a rig moves along the
/// rig's own x and comes with it when the rig is moved; for a camera at the top of the scene that
/// is the world's x.
#pragma once

#include <vector>

#include "platform/ui/pointer.h"

namespace quib {

class GarageDragCamera : public Component, public PressListener, public DragListener {
public:
    Handle<Node> draggableCamera;
    std::vector<Handle<Node>> centerOfBays;  ///< From the largest x to the smallest.
    float endsBuffer = 0;                    ///< How far it may go past the outer bays, m.
    float moveAmount = 80;                   ///< Pixels of drag for each metre.

    /// Where the camera is now is where it rests: when it starts, and again each time it is
    /// switched on, as something else may have moved it in the meantime.
    void OnEnable() override {
        if (draggableCamera) bayCameraPos = draggableCamera->LocalPosition();
    }
    /// Puts the camera at rest here, in its parent's space.
    void RestAt(Vector3 place) {
        bayCameraPos = place;
        draggableCamera->SetLocalPosition(place);
    }
    void LateUpdate() override;
    void OnDrag(Vector2 delta) override;
    void OnPress(bool isDown) override;

private:
    float XOf(const Handle<Node>& bay) const;
    /// It has a camera, and a row whose bays all still exist.
    bool IsReady() const;

    bool isBeingDragged = false;  ///< In this frame.
    Vector3 bayCameraPos;         ///< Where the camera rests.
};

}  // namespace quib
