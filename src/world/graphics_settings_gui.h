/// The graphics options. Each is a small number that its buttons step through; it takes effect at
/// once, and is saved when driving begins. On the first play a slow machine gets lower ones.
#pragma once

#include <array>
#include <string>

#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class UILabel;

/// Dust, PostProcessing and Reflections change nothing.
enum class GraphicsSettingsType {
    Dust,
    Terrain,
    Shadows,
    PostProcessing,
    Reflections,
    TextureSize,
    FPS,
    Resolution,
    Fog
};

/// A button that steps one option.
class GraphicsSettingsElement : public Component, public PressListener {
public:
    enum class UpOrDown { NONE, UP, DOWN };

    GraphicsSettingsType graphicsType = GraphicsSettingsType::Dust;
    UpOrDown upOrDown = UpOrDown::NONE;
    Handle<UILabel> label;  ///< Shows the option's value.

    void OnEnable() override;
    void OnPress(bool isDown) override;
};

class GraphicsSettingsGUI : public Singleton<GraphicsSettingsGUI> {
public:
    /// Steps the button's option, wrapping around, applies it and writes its label.
    void AdjustSetting(const GraphicsSettingsElement& button,
                       GraphicsSettingsElement::UpOrDown upOrDown);
    std::string LabelOf(GraphicsSettingsType type) const;
    void Save() const;

    void Awake() override;
    void Start() override;

private:
    int& Index(GraphicsSettingsType type) { return indices[static_cast<size_t>(type)]; }
    int Index(GraphicsSettingsType type) const { return indices[static_cast<size_t>(type)]; }
    void Apply() const;
    Routine FirstRunCheckIE();

    std::array<int, 9> indices{};  ///< By GraphicsSettingsType.
};

}  // namespace quib
