/// The strip of sponsors. It scrolls to and fro by itself, rests at each end, and gives way to the
/// player's finger.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UIPanel;
class UIScrollView;

class SponsorsScrollViewGUI : public Singleton<SponsorsScrollViewGUI> {
public:
    float speed = 2;                 ///< Whole lengths of the strip per second.
    float setToNotDraggedDelay = 3;  ///< From the end of a drag until it scrolls again, s.

    Handle<UIPanel> panel;  ///< On the same node.

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance();

    Handle<UIScrollView> scrollView;
    RoutineHandle resuming;
    float position = 0;   ///< 0..1 from the left.
    float direction = 1;  ///< 1 or -1.
    bool wasDragged = false;
    bool isAtEnd = false;
};

}  // namespace quib
