/*
 * Connects Dear ImGui to the program's input, clock, screen and overlay. RunDisplays clears
 * isInUse and runs the displays; the first window among them calls OpenFrame, which sets the flag,
 * creates the context if need be and begins a frame. Draw then ends that frame and copies its
 * triangles. HandleInput fills in the state that the next frame starts from.
 */
#include "platform/ui/debug_gui_host.h"

#include <imgui.h>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/scene/stage.h"
#include "platform/screen.h"

namespace quib {
namespace {

constexpr std::pair<ImGuiKey, std::string_view> kEditingKeys[] = {
    {ImGuiKey_Tab, "tab"},
    {ImGuiKey_LeftArrow, "leftArrow"},
    {ImGuiKey_RightArrow, "rightArrow"},
    {ImGuiKey_Home, "home"},
    {ImGuiKey_End, "end"},
    {ImGuiKey_Delete, "delete"},
    {ImGuiKey_Backspace, "backspace"},
    {ImGuiKey_Enter, "enter"},
    {ImGuiKey_Escape, "escape"}};

void AppendList(const ImDrawList& list, Overlay& overlay) {
    const auto first = static_cast<uint32_t>(overlay.corners.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        overlay.corners.push_back({{vertex.pos.x, Screen::height - vertex.pos.y},
                                   {vertex.uv.x, vertex.uv.y},
                                   vertex.col});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // ImGui gives the clip as two corners measured from the top. At a screen height of 600,
        // (10, 20, 110, 70) becomes x 10, y 530, width 100, height 50.
        overlay.Use(*static_cast<Texture*>(command.TextureId),
                    {clip.x, Screen::height - clip.w, clip.z - clip.x, clip.w - clip.y});
        for (const ImDrawIdx index :
             std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            // Indices count from the start of their own list: with 100 corners already in the
            // overlay, index 3 becomes 103.
            overlay.indices.push_back(first + index);
        }
    }
}

}  // namespace

void DebugGuiHost::Start() {
    context = {ImGui::CreateContext(), ImGui::DestroyContext};
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Mapping each key to itself lets HandleInput index KeysDown by ImGuiKey.
    for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    std::memcpy(image.pixels.data(), pixels, std::span(image.pixels).size_bytes());
    font = std::make_unique<Texture>(std::move(image));
    // Draw commands carry this pointer back to AppendList, which casts it to Texture, so any other
    // id must be a Texture's address too.
    io.Fonts->SetTexID(font.get());
}

void DebugGuiHost::HandleInput() {
    // Worked out before the early return, so that text entry is also switched off once no window
    // is open. Testing isInUse first keeps GetIO from being called before there is a context.
    const bool wantsText = isInUse && ImGui::GetIO().WantTextInput;
    if (std::exchange(isEnteringText, wantsText) != wantsText) Input::SetTextEntry(wantsText);
    if (!isInUse) return;

    ImGuiIO& io = ImGui::GetIO();
    const std::span<const Touch> touches = Input::Touches();
    const Vector2 point = touches.empty() ? Input::MousePosition() : touches.front().position;
    io.MousePos = {point.x, Screen::height - point.y};
    // In the frame where the touch ends, the position is still the touch's but the button is up,
    // so the release lands under the finger.
    io.MouseDown[0] = !touches.empty() && touches.front().phase != Touch::Phase::Ended;
    io.MouseWheel = Input::Wheel();
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    for (const auto& [key, name] : kEditingKeys) {
        io.KeysDown[key] = Input::IsKeyHeld(name) || Input::WasKeyPressed(name);
    }
}

bool DebugGuiHost::HasMouse() const {
    return isInUse && ImGui::GetIO().WantCaptureMouse;
}

void DebugGuiHost::RunDisplays() {
    isInUse = false;
    Stage::RunGui();
}

void DebugGuiHost::OpenFrame() {
    constexpr float kShortestFrame = 1e-4f;
    // Later windows of the same frame stop here, since NewFrame may run only once before Render.
    if (std::exchange(instance->isInUse, true)) return;
    if (!instance->context) instance->Start();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui asserts that time advances between frames, so a delta of zero is raised.
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    ImGui::NewFrame();
}

void DebugGuiHost::Draw(Overlay& overlay) {
    if (!isInUse) return;
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
        AppendList(*list, overlay);
}

}  // namespace quib
