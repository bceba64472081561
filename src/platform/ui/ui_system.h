/// The application's side of the UI: it hands the screens their input, and draws them.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/ui/debug_gui_host.h"
#include "platform/ui/drawing/glyph_atlas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/stacking.h"

namespace quib {

class UiSystem {
public:
    void HandleInput();
    /// The screens with the debug displays over them. Holds until the next call.
    const Overlay& Compose();

private:
    void DrawScreens();

    PointerRouter pointers;
    DebugGuiHost debugGui;
    std::optional<GlyphAtlas> atlas;  ///< Made when the first frame is drawn.
    std::vector<StackedRect> stack;
    Overlay overlay;
};

}  // namespace quib
