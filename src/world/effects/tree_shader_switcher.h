/// Switches all trees between solid and see-through.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/singleton.h"

namespace quib {

class TreeShaderSwitcher : public Singleton<TreeShaderSwitcher> {
public:
    std::string trans = "lit";    ///< The shader of see-through trees.
    std::string diffuse = "lit";  ///< That of solid ones.
    std::shared_ptr<Material> treeMat;

    void Toggle() {
        isTrans = !isTrans;
        treeMat->shader = isTrans ? trans : diffuse;
        treeMat->blend = isTrans ? Blend::Alpha : Blend::Opaque;
        treeMat->queue = isTrans ? RenderQueue::Transparent : RenderQueue::Opaque;
    }

private:
    bool isTrans = false;
};

}  // namespace quib
