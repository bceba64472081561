#include "shell/safe_area_ui.h"

#include "platform/ui/layout.h"

namespace quib {

void SafeAreaUI::Fit() {
    const Rect safe = UIRoot::Of(GetNode()).SafeArea();
    const Handle<UIPanel> panel = GetComponent<UIPanel>();
    panel->offset = safe.Center();
    panel->size = safe.Size();
}

void SafeAreaGridUI::Start() {
    GetComponent<UIGrid>()->Reposition();
}

}  // namespace quib
