/// The immediate-mode controls of developer displays, for use in Component::OnGUI. A control shows
/// for as long as it is called, and returns true in the frame in which the developer changes it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/color.h"

namespace quib {

class Texture;

class DebugGui {
public:
    using Body = std::function<void()>;

    /// A movable window that fits its contents. It first appears at a side or corner of the screen:
    /// -1 is left or bottom, 0 the centre, 1 right or top. The rest is called from its body.
    static void Window(const std::string& title, Vector2 side, const Body& body);
    /// Only the body of the open tab is called.
    static void Tabs(const std::vector<std::pair<std::string, Body>>& tabs);
    /// Puts the next control beside the last one.
    static void SameLine();
    static void Separator();

    static void Label(const std::string& text, Color color = kWhite);
    static void Bar(const std::string& text, float fraction);
    static void Plot(const std::string& label, std::span<const float> values, float min, float max);
    /// The size is in pixels. The texture must outlive the frame.
    static void Picture(Texture& texture, Vector2 size);

    /// Labels tell the controls of a window apart; what follows "##" in one is not shown.
    static bool Button(const std::string& label);
    static bool Toggle(const std::string& label, bool& value);
    static bool Slider(const std::string& label, float& value, float min, float max);
    static bool Slider(const std::string& label, int& value, int min, int max);
    static bool Choice(const std::string& label, int& index,
                       const std::vector<std::string>& options);
    static bool TextField(const std::string& label, std::string& text);
};

}  // namespace quib
