#pragma once

#include <string>

#include "platform/color.h"
#include "platform/scene/node.h"
#include "platform/ui/text/typeface.h"

namespace quib {

class MeshRenderer;

/// A line of text that stands in the 3D world and is lit with it, such as a number plate's. It is
/// centred on its node and read looking along the node's forward direction.
class WorldLabel final : public Component {
public:
    std::string text;        ///< May be changed at any time; the rest is read when the label wakes.
    Vector2 size{1, 0.25f};  ///< Of the box, m. The text is as high, or smaller if it is long.
    Typeface typeface = Typeface::Bold;
    Color color = kWhite;
    std::string shader = "label";  ///< Gets the text as "_MainTex" and the colour as "_Color".

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Handle<MeshRenderer> renderer;
    std::string shownText;
};

}  // namespace quib
