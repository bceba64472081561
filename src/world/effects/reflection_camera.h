/// Photographs the surroundings of the player's truck ten times a second, for its paint to mirror.
/// The camera on this node says what is seen, and is itself never on.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace quib {

class ReflectionCamera : public Component {
public:
    std::shared_ptr<Texture> cubemap;  ///< Drawn into, and the body material's "_Skybox".
    float height = 1.2f;               ///< Of the viewpoint above the truck's origin, m.

    void Start() override;

private:
    Routine RenderIE();
};

}  // namespace quib
