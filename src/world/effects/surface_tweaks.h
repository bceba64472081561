/// Small components that change how the renderer on their node is drawn.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace quib {

/// Sways the texture of a sheet of dust from side to side.
class PlaneMovingDust : public Component {
public:
    float uvAnimationRate = 1;       ///< Textures per second.
    float amountofmovement = 0.05f;  ///< The width of the sway, in textures.

    void LateUpdate() override;
};

/// Puts this renderer's materials into other queues, leaving alone those who share them.
class SetRenderQueue : public Component {
public:
    std::vector<int> m_queues = {RenderQueue::Transparent};  ///< For the first materials.
    bool set = false;                                        ///< Asks for it to be done once.

    void Update() override;
};

/// Has this renderer drawn before everything else.
class RenderOrder : public Component {
public:
    void Update() override;
};

/// Projects a mesh's texture onto it along Z.
class UVMod : public Component {
public:
    bool doIt = false;  ///< Asks for it to be done once.

    void Update() override;
};

}  // namespace quib
