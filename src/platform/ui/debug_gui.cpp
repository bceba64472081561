/*
 * Draws debug windows and their controls through Dear ImGui. Window gets a frame opened by
 * DebugGuiHost and then runs its body, which calls the other methods; they add to the current
 * window and open no frame themselves. Controls that edit a value change the caller's variable in
 * place.
 */
#include "platform/debug_gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/screen.h"
#include "platform/ui/debug_gui_host.h"

namespace quib {
namespace {

constexpr float kMargin = 8;  ///< From the edge of the screen, pixels.
constexpr float kPlotHeight = 90;

/// Runs a body and then `end`, also when the body throws: ImGui's calls must stay paired.
void RunThen(const DebugGui::Body& body, void (*end)()) {
    // Nested calls close from the inside out: a throw in a tab's body ends the tab, then the tab
    // bar, then the window.
    try {
        body();
    } catch (...) {
        end();
        throw;
    }
    end();
}

}  // namespace

void DebugGui::Window(const std::string& title, Vector2 side, const Body& body) {
    DebugGuiHost::OpenFrame();
    // Y is flipped because ImGui counts it downwards. Side (1, 1) gives pivot (1, 0) and, on an
    // 800 by 600 screen, place (792, 8), where the window's top right corner then sits.
    const Vector2 pivot = (side * Vector2(1, -1) + 1.0f) / 2.0f;
    const Vector2 place = kMargin + pivot * (Screen::Size() - 2 * kMargin);
    ImGui::SetNextWindowPos({place.x, place.y}, ImGuiCond_Once, {pivot.x, pivot.y});
    const bool isOpen = ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    // ImGui wants End even when Begin returned false, as for a collapsed window; the tab calls
    // below are ended only after a true.
    RunThen(
        [&] {
            if (isOpen) body();
        },
        ImGui::End);
}

void DebugGui::Tabs(const std::vector<std::pair<std::string, Body>>& tabs) {
    if (!ImGui::BeginTabBar("tabs")) return;
    const auto showTabs = [&] {
        for (const auto& [name, body] : tabs) {
            if (ImGui::BeginTabItem(name.c_str())) RunThen(body, ImGui::EndTabItem);
        }
    };
    RunThen(showTabs, ImGui::EndTabBar);
}

void DebugGui::SameLine() {
    ImGui::SameLine();
}

void DebugGui::Separator() {
    ImGui::Separator();
}

void DebugGui::Label(const std::string& text, Color color) {
    ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", text.c_str());
}

void DebugGui::Bar(const std::string& text, float fraction) {
    ImGui::ProgressBar(fraction, {0, 0}, text.c_str());
}

void DebugGui::Plot(const std::string& label, std::span<const float> values, float min, float max) {
    ImGui::PlotLines(label.c_str(), values.data(), values.size(), 0, nullptr, min, max,
                     {0, kPlotHeight});
}

void DebugGui::Picture(Texture& texture, Vector2 size) {
    // V is swapped, so the texture's V 0 lies at the bottom. ImGui keeps only the address, so the
    // texture must live until DebugGuiHost::Draw.
    ImGui::Image(&texture, {size.x, size.y}, {0, 1}, {1, 0});
}

bool DebugGui::Button(const std::string& label) {
    return ImGui::Button(label.c_str());
}

bool DebugGui::Toggle(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}

bool DebugGui::Slider(const std::string& label, float& value, float min, float max) {
    return ImGui::SliderFloat(label.c_str(), &value, min, max, "%.5g");
}

bool DebugGui::Slider(const std::string& label, int& value, int min, int max) {
    return ImGui::SliderInt(label.c_str(), &value, min, max);
}

bool DebugGui::Choice(const std::string& label, int& index,
                      const std::vector<std::string>& options) {
    std::vector<const char*> names;
    names.reserve(options.size());
    // The pointers lead into the strings of options, so names must not outlast them.
    for (const std::string& option : options) names.push_back(option.c_str());
    return ImGui::Combo(label.c_str(), &index, names.data(), names.size());
}

bool DebugGui::TextField(const std::string& label, std::string& text) {
    return ImGui::InputText(label.c_str(), &text);
}

}  // namespace quib
