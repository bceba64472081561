/// Turns the frame's touches and the mouse into presses, clicks, drags and hovering.
#pragma once

#include <vector>

#include "platform/ui/pointer.h"

namespace quib {

class PointerRouter {
public:
    /// `isCovered` keeps new touches from the screens, as a debug window has the mouse.
    void Update(bool isCovered);

private:
    struct Finger {
        int id = 0;
        Vector2 start;     ///< Screen pixels.
        Vector2 position;  ///< As far as listeners have been told, screen pixels.
        float slack = 0;   ///< Pixels that it may stray and still be a tap.
        Handle<Node> pressed;
        Handle<Node> dragged;  ///< Empty until a drag has started.
        bool hasStrayed = false;
    };

    void Press(int id, Vector2 point);
    void Move(Finger& finger, Vector2 point);
    void Release(int id, bool mayClick);
    void ReleaseHidden();
    void FollowMouse();
    Finger* Find(int id);
    bool IsHeld(const Handle<Node>& node) const;
    static void Attend(const Finger& finger);

    std::vector<Finger> fingers;  ///< Those that went down on something.
    Handle<Node> hovered;
    Vector2 mousePosition;  ///< Where the mouse was when `hovered` was found, screen pixels.
};

}  // namespace quib
