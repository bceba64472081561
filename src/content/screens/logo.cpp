/*
 * Draws the logo from boxes and text at a fixed design size, then scales the whole group to the
 * slot's height. The left square holds the tyre, made of rings and of boxes set around a middle.
 * The name and its tail have a group of their own, so that a caller can move each part by itself.
 */
#include "content/screens/logo.h"

#include "content/ui/kit.h"

namespace quib {
namespace {

// The logo is drawn at this size and scaled as a whole.
constexpr Vector2 kSize{520, 200};
constexpr int kLugCount = 14;
constexpr int kSpokeCount = 5;

/// Copies of a box around the middle of the slot, each `radius` from there.
void AddAround(const Slot& slot, int count, float radius, Vector2 size, Color color,
               float twist = 0) {
    for (int i = 0; i < count; ++i) {
        // The float factor comes first, so this is no whole-number division: 14 lugs stand 25.7
        // degrees apart.
        const float angle = 360.0f * i / count;
        const Vector2 place = Euler(0, 0, angle) * kUp * radius;
        Node& part = kit::Box(slot.Aligned(size).Moved(place), "Part", color, 3).GetNode();
        part.SetLocalEulerAngles({0, 0, angle + twist});
    }
}

void AddRing(const Slot& slot, float diameter, float width, Color color) {
    kit::Box(slot.Aligned(Vector2(diameter)), "Ring", color, UISprite::kRound).lineWidth = width;
}

Node& AddTyre(const Slot& slot) {
    const Theme& theme = GetTheme();
    const Slot tyre = slot.Group("Tyre");
    // A lug is centred 86 out and 24 high, so it ends near 98, about half the design height of
    // 200.
    AddAround(tyre, kLugCount, 86, {25, 24}, theme.text, 12);
    AddRing(tyre, 170, 34, theme.text);
    AddRing(tyre, 90, 8, theme.accent);
    AddAround(tyre, kSpokeCount, 27, {11, 28}, theme.accent);
    AddRing(tyre, 34, 10, theme.accent);
    return tyre.GetNode();
}

}  // namespace

LogoParts AddLogo(const Slot& slot) {
    const Theme& theme = GetTheme();
    const Slot logo = slot.Aligned(kSize).Group("Logo");
    // A slot 100 high gives a scale of 0.5 and a logo 260 wide.
    logo.GetNode().SetLocalScale(Vector3(slot.Size().y / kSize.y));
    Node& tyre = AddTyre(Slot(logo).Left(kSize.y));

    Slot name = logo.Group("Name");
    // With the tyre's square taken off `name`, the letters start to the right of it, while the
    // tail still goes into that square.
    const Slot tail = name.Left(kSize.y, 0).Aligned({84, 26}).Moved({54, -62});
    kit::Box(tail, "Tail", theme.accent, 6).GetNode().SetLocalEulerAngles({0, 0, -49});
    kit::Text(name.Aligned({}, kit::kLeft).Moved({0, 14}), "Letters", "UIB", theme.hero)
        .style.size = 180;
    UILabel& motto = kit::Text(name.Aligned({}, kit::kBottomLeft).Moved({26, 20}), "Motto",
                               "OFF-ROAD", theme.value);
    motto.style.size = 30;
    motto.style.letterSpacing = 0.45f;
    motto.color = theme.accent;
    return {tyre, name.GetNode()};
}

}  // namespace quib
