/*
 * Builds the containers of a screen, from the root down to layers, docks, cards, dialogs, lists
 * and hints. A Screen or Layer gives a node, Dock turns a side of it into a slot, and Card turns a
 * slot into a plate with room inside. Dialog chains these three and adds tweens that play whenever
 * it is activated.
 */
#include "content/ui/kit/windows.h"

#include "content/ui/kit/basics.h"
#include "shell/safe_area_ui.h"

namespace quib::kit {
namespace {

constexpr float kCardShadow = 14;
constexpr int kDialogDepth = 100;
constexpr float kDialogTitleHeight = 44;
constexpr float kDialogStartScale = 0.9f;
constexpr float kPopTime = 0.22f;  ///< Seconds.
constexpr float kScrollBarWidth = 4;
constexpr int kHintDepth = 50;
constexpr float kHintHeight = 44;
constexpr float kHintArrowSize = 22;
constexpr float kHintBob = 10;
constexpr float kHintBobTime = 0.55f;  ///< Seconds.

UIAnchor& Stretch(const UIRect& rect) {
    return rect.GetNode().AddComponent<UIAnchor>(
        [](UIAnchor& anchor) { anchor.stretchesWidth = anchor.stretchesHeight = true; });
}

template <class Tween>
Tween& PlayOnShow(Node& node, float duration) {
    auto& tween = node.AddComponent<Tween>();
    tween.duration = duration;
    tween.playsWhenEnabled = true;
    return tween;
}

}  // namespace

Node& Screen(Node& scene, std::string name, int depth) {
    Node& root = scene.AddChild(std::move(name));
    root.SetLayer(quib::Layer::UI);
    root.AddComponent<UIRoot>().depth = depth;
    Node& safe = root.AddChild("Safe");
    safe.AddComponent<UIPanel>();
    safe.AddComponent<SafeAreaUI>();
    return safe;
}

Node& Layer(Node& parent, std::string name, int depth) {
    auto& panel = parent.AddChild(std::move(name)).AddComponent<UIPanel>();
    panel.depth = depth;
    return Stretch(panel).GetNode();
}

Slot Dock(Node& screen, std::string name, Vector2 side, Vector2 size, Vector2 shift) {
    Node& anchored = screen.AddChild(name + "Anchor");
    anchored.AddComponent<UIAnchor>([&](UIAnchor& anchor) {
        anchor.side = side;
        // Moves the middle inwards by half the size and the margin. At the right side, 200 units
        // of width and a margin of 20 give an offset of -120, so the edge ends 20 from the side.
        // An axis where side is 0 gets only the shift.
        anchor.offset = shift - side * (size / 2.0f + GetTheme().margin);
    });
    return Slot(anchored, size).Group(std::move(name));
}

UISprite& Cover(Node& screen, std::string name, Color color) {
    // The box starts with no size; the stretching anchor gives it one.
    UISprite& cover = Box(Slot(screen, Vector2()), std::move(name), color, 0);
    cover.isTouchable = true;
    Stretch(cover).ignoresSafeArea = true;
    return cover;
}

Slot Card(const Slot& slot, std::string name, float padding) {
    const Theme& theme = GetTheme();
    UISprite& card = Box(slot, std::move(name), theme.panel, theme.panelRadius);
    card.edge = theme.edge;
    card.shadow = kCardShadow;
    card.isTouchable = true;
    return Slot(card).Inset(padding);
}

float CardHeight(float rows) {
    const Theme& theme = GetTheme();
    // There is one gap fewer than there are rows. With rows of 60, gaps of 10 and padding of 20,
    // three rows need 3 * 70 - 10 + 40 = 240.
    return rows * (theme.rowHeight + theme.gap) - theme.gap + 2 * theme.padding;
}

DialogParts Dialog(Node& screen, std::string name, std::string title, Vector2 size) {
    Node& dialog = Layer(screen, std::move(name), kDialogDepth);
    // Switched off before the tweens are added, since they play on being enabled and should wait
    // for the dialog to be opened.
    dialog.SetActive(false);
    PlayOnShow<TweenAlpha>(dialog, kPopTime);
    Cover(dialog, "Veil", GetTheme().veil);

    Slot body = Card(Dock(dialog, "Window", kMiddle, size), "Card", 1.5f * GetTheme().padding);
    // The slot's node is still the card's sprite, as Inset keeps the node. A dialog is opaque
    // whatever the alpha of the theme's panel colour.
    body.GetNode().GetComponent<UISprite>()->color.a = 1;
    // Only the card is scaled. The fade sits on the layer, above both card and veil.
    auto& pop = PlayOnShow<TweenScale>(body.GetNode(), kPopTime);
    pop.from = Vector3(kDialogStartScale);
    pop.easing = Easing::Overshoot;
    // Row takes the heading off the body, so the slot returned is what is left below it.
    UILabel& heading = Title(body.Row(kDialogTitleHeight), std::move(title));
    return {dialog, heading, body};
}

ListParts List(const Slot& slot, std::string name, float rowHeight) {
    const Theme& theme = GetTheme();
    // The bar lies in the padding beside the rows, which stay in line with the rest of the card.
    const Slot view = slot.Inset(-theme.gap - kScrollBarWidth / 2, 0).Add<UIPanel>(std::move(name));
    Node& rows = view.GetNode().AddChild("Rows");
    auto& grid = rows.AddComponent<UIGrid>();
    // The gap is part of the cell, while the slot for building a row is only rowHeight high.
    grid.cellSize = {slot.Size().x, rowHeight + theme.gap};

    auto& scrolling = view.GetNode().AddComponent<UIScrollView>();
    scrolling.content = rows;
    // With a gap of 10 the view reaches 12 units past the rows, so the bar lies from 8 to 12
    // beyond them.
    scrolling.scrollBar = Box(view.Aligned(Vector2(kScrollBarWidth), kRightSide), "ScrollBar",
                              theme.mutedText.WithAlpha(0.5f), UISprite::kRound);
    return {scrolling, grid, Slot(rows, Vector2(slot.Size().x, rowHeight))};
}

Node& Hint(const Slot& slot, std::string name, std::string text, Vector2 direction) {
    const Theme& theme = GetTheme();
    auto& hint = slot.Aligned({}).Add<UIPanel>(std::move(name));
    hint.depth = kHintDepth;
    const Slot tip = Slot(hint).Group("Bob");
    auto& bob = PlayOnShow<TweenPosition>(tip.GetNode(), kHintBobTime);
    // Swings away from the target and back, so the arrow never goes past it.
    bob.to = {-direction * kHintBob, 0};
    bob.style = UITween::Style::PingPong;
    bob.easing = Easing::InOut;

    // The arrow is a square on its corner, half hidden by the bubble.
    const float reach = kHintArrowSize / std::numbers::sqrt2_v<float>;
    // Half the diagonal, about 15.6 units, is the way from the middle of the turned square to its
    // corner. Set back that far, the corner touches the middle of the slot.
    const Slot arrow = tip.Aligned(Vector2(kHintArrowSize)).Moved(-direction * reach);
    Box(arrow, "Arrow", theme.accent, 3).GetNode().SetLocalEulerAngles({0, 0, 45});

    // Measured in the style that the label uses, and before the text is moved into it.
    const Vector2 size(LayOutText(text, theme.button.style, {}).size.x + 2 * theme.padding,
                       kHintHeight);
    // The bubble's near edge is 0.7 * 15.6, about 11 units, behind the tip; that much of the arrow
    // shows. Half the size counts only along the direction, which therefore has to lie on an axis.
    const Slot place = tip.Aligned(size).Moved(-direction * (size / 2.0f + reach * 0.7f));
    const Slot bubble = Box(place, "Bubble", theme.accent);
    Text(bubble, "Label", std::move(text), theme.button, Align::Center).color = theme.onAccent;
    return hint.GetNode();
}

}  // namespace quib::kit
