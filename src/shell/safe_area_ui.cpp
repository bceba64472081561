/*
 * Copies the centre and size of the safe area to a panel, and lays a grid out once at its start.
 */
#include "shell/safe_area_ui.h"

#include "platform/log.h"
#include "platform/ui/layout.h"

namespace quib {

void SafeAreaUI::OnEnable() {
    Fit();
    const Rect safe = UIRoot::Of(GetNode()).SafeArea();
    Log::Info("Safe area: {} x {} at ({}, {})", safe.Size().x, safe.Size().y, safe.Min().x,
              safe.Min().y);
}

void SafeAreaUI::Fit() {
    const Rect safe = UIRoot::Of(GetNode()).SafeArea();
    const Handle<UIPanel> panel = GetComponent<UIPanel>();
    // An area from x -500 to 400 gives an offset of -50 and a width of 900.
    panel->offset = safe.Center();
    panel->size = safe.Size();
}

void SafeAreaGridUI::Start() {
    GetComponent<UIGrid>()->Reposition();
}

}  // namespace quib
