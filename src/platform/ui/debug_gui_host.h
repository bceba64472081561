/// Runs Dear ImGui for the debug displays. It starts when the first one opens a window, so a game
/// without any pays nothing.
#pragma once

#include <memory>

#include "platform/render/overlay.h"

struct ImGuiContext;

namespace quib {

class DebugGuiHost {
public:
    DebugGuiHost() { instance = this; }
    ~DebugGuiHost() { instance = nullptr; }

    void HandleInput();
    /// Whether the mouse is over a debug window, or holds one.
    bool HasMouse() const;
    /// Calls the components' OnGUI.
    void RunDisplays();
    void Draw(Overlay& overlay);

    /// Readies ImGui for this frame's windows, unless it already is.
    static void OpenFrame();

private:
    void Start();

    static inline DebugGuiHost* instance = nullptr;

    std::shared_ptr<ImGuiContext> context;
    std::unique_ptr<Texture> font;
    bool isInUse = false;  ///< A window has been opened in the last frame that was drawn.
    bool isEnteringText = false;
};

}  // namespace quib
