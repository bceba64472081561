/*
 * Drives the strip from `position`, which Update advances and writes to the scroll view until the
 * player drags it. After a drag a delayed callback copies the view's place back into `position`,
 * and the automatic movement goes on from there.
 */
#include "shell/links/sponsors_scroll_view_gui.h"

#include "platform/clock.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr float kRestAtEnd = 1.5f;  ///< s.

}  // namespace

void SponsorsScrollViewGUI::Awake() {
    panel = GetComponent<UIPanel>();
    scrollView = GetComponent<UIScrollView>();
}

void SponsorsScrollViewGUI::OnDisable() {
    StopAllRoutines();
    // Stopping the routines also drops the callbacks that would clear these flags, and the strip
    // would stay still after enabling.
    wasDragged = isAtEnd = false;
}

void SponsorsScrollViewGUI::Update() {
    if (!isAtEnd) Advance();
    if (scrollView->IsDragging()) {
        wasDragged = true;
        // A new drag during the wait cancels it, so the full delay counts from the last release.
        resuming.Stop();
    } else if (!wasDragged) {
        scrollView->SetPosition({position, 0});
    } else if (!resuming.IsRunning()) {
        resuming = After(setToNotDraggedDelay, [this] {
            position = scrollView->Position().x;
            wasDragged = false;
        });
    }
}

void SponsorsScrollViewGUI::Advance() {
    const float next = position + Time::Delta() * direction * speed;
    if (next > 0 && next < 1) {
        position = next;
        return;
    }
    // The overshoot is dropped: from 0.98 a step of 0.04 gives 1.02, so the strip rests at 0.98
    // and then turns back.
    direction = next >= 1 ? -1 : 1;
    isAtEnd = true;
    After(kRestAtEnd, [this] { isAtEnd = false; });
}

}  // namespace quib
