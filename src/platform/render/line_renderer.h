#pragma once

#include "platform/render/renderer.h"

namespace quib {

/// A ribbon through points in the world that always faces the camera, and is lit as if it were
/// round.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    float width = 0.05f;  ///< m.
    Color color = kWhite;

    Bounds WorldBounds() const override;
    Drawing Draw(const Viewpoint& viewpoint) override;

private:
    Mesh ribbon;
};

}  // namespace quib
