/*
 * Lays out a stepper for each of the six graphics settings and puts a GraphicsSettingsElement on
 * both of its arrows, holding the setting, the direction and the label that shows the value.
 */
#include "content/screens/graphics_block.h"

#include "world/graphics_settings_gui.h"

namespace quib {

void BuildGraphicsBlock(MainScene& main, Slot area) {
    using enum GraphicsSettingsType;
    using enum GraphicsSettingsElement::UpOrDown;
    main.AddManager<GraphicsSettingsGUI>("GraphicsSettings");
    // The first pair is spelled out to fix the type of the list, which lets the braces after it
    // convert.
    for (const auto& [type, caption] : {std::pair(Resolution, "Resolution"),
                                        {Terrain, "Terrain"},
                                        {TextureSize, "Textures"},
                                        {Shadows, "Shadows"},
                                        {Fog, "Fog"},
                                        {FPS, "Frame rate"}}) {
        const kit::StepperParts stepper = kit::Stepper(area.Row(), caption, caption);
        for (const auto& [button, step] :
             {std::pair(&stepper.previous, DOWN), {&stepper.next, UP}}) {
            auto& element = button->GetNode().AddComponent<GraphicsSettingsElement>();
            element.graphicsType = type;
            element.upOrDown = step;
            element.label = stepper.value;
        }
    }
}

}  // namespace quib
