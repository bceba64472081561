#pragma once

#include "platform/render/texture.h"

namespace quib {

/// Finds the ambient light that goes with a picture of the sky.
struct AmbientLightFromSkyBox {
    /// The mean of all pixels, rounded down to whole bytes, with alpha 0.
    static Color AverageColorFromTexture(const Texture& texture);
};

}  // namespace quib
