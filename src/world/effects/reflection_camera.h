/// Photographs the surroundings of the player's truck ten times a second, for its paint to mirror.
/// The camera on this node says what is seen, and is itself never on. A truck that stands still,
/// as in the garage, sees the same in each photograph but for the drifting clouds, so it is
/// photographed again only now and then, and its paint and the picture around it stay as drawn.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace quib {

class ReflectionCamera : public Component {
public:
    std::shared_ptr<Texture> cubemap;  ///< Drawn into, and the body material's "_Skybox".
    float height = 1.2f;               ///< Of the viewpoint above the truck's origin, m.
    float stillDistance = 0.02f;       ///< A truck that has moved less has stood still, m.
    float stillInterval = 3;  ///< A still truck's surroundings are photographed this often, s.

    void Start() override;

private:
    Routine RenderIE();
};

}  // namespace quib
