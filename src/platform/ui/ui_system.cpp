#include "platform/ui/ui_system.h"

#include "platform/ui/drawing/canvas.h"
#include "platform/ui/focus.h"
#include "platform/ui/widgets/input_field.h"

namespace quib {
namespace {

constexpr int kLargestAtlas = 4096;  ///< Pixels.

}  // namespace

void UiSystem::HandleInput() {
    debugGui.HandleInput();
    pointers.Update(debugGui.HasMouse());
    UIFocus::Update();
    UIInput::ReadKeyboard();
}

const Overlay& UiSystem::Compose() {
    // First, as these run game code, which could release a texture that the screens have drawn.
    debugGui.RunDisplays();

    if (!atlas) atlas.emplace();
    StackRects(stack);
    DrawScreens();
    // A fresh atlas drops the glyphs of earlier screens; it grows only when that is not enough.
    for (int size = atlas->Size(); atlas->IsFull() && size <= kLargestAtlas; size *= 2) {
        atlas.emplace(size);
        DrawScreens();
    }
    debugGui.Draw(overlay);
    return overlay;
}

void UiSystem::DrawScreens() {
    overlay.Clear();
    Canvas canvas(overlay, *atlas);
    for (const auto& [rect, root, depth, treeOrder, alpha, clip] : stack) {
        const Matrix4& toWorld = rect->GetNode().LocalToWorld();
        const float scale = root->PixelsPerUnit();
        canvas.Place({root->ToScreen(toWorld[3]), Vector2(toWorld[0]) * scale,
                      Vector2(toWorld[1]) * scale, alpha, clip});
        rect->Draw(canvas);
    }
}

}  // namespace quib
