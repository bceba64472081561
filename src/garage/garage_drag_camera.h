/// Lets a finger drag a camera sideways along a row of bays. When the finger lifts, the camera
/// jumps to the nearest one. It sits on the rectangle that takes the drag.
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

    void Start() override { bayCameraPos = draggableCamera->Position(); }
    void LateUpdate() override;
    void OnDrag(Vector2 delta) override;
    void OnPress(bool isDown) override;

private:
    bool isBeingDragged = false;  ///< In this frame.
    Vector3 bayCameraPos;         ///< Where the camera rests.
};

}  // namespace quib
