#pragma once

#include <functional>

#include "platform/render/renderer.h"

namespace quib {

/// Makes its mesh when that first comes into view, and lets go of it when it is switched off. Most
/// of a world is out of sight at any time, and so takes no memory. The mesh is in world space.
class OnDemandRenderer : public Renderer {
public:
    std::function<MeshData()> make;
    Bounds bounds;  ///< Of what `make` will give.

    Bounds WorldBounds() const override { return bounds; }

    Drawing Draw(const Viewpoint&) override {
        if (!mesh) {
            mesh = std::make_unique<Mesh>(make());
            mesh->DropDataAfterUpload();
        }
        return {mesh.get()};
    }

    void OnDisable() override {
        Renderer::OnDisable();
        mesh.reset();
    }

private:
    std::unique_ptr<Mesh> mesh;
};

}  // namespace quib
