/*
 * Averages the three colour channels of a picture separately.
 */
#include "world/effects/ambient_light_from_sky_box.h"

namespace quib {

Color AmbientLightFromSkyBox::AverageColorFromTexture(const Texture& texture) {
    const std::vector<uint32_t>& pixels = texture.GetImage().pixels;
    if (pixels.empty()) return kClear;
    uint32_t mean = 0;
    for (const int shift : {0, 8, 16}) {
        // In 32 bits the sum could overflow beyond some 16.8 million pixels.
        uint64_t sum = 0;
        for (const uint32_t pixel : pixels) sum += pixel >> shift & 255;
        // Bytes 10 and 13 give 11.
        mean |= static_cast<uint32_t>(sum / pixels.size()) << shift;
    }
    return Unpack(mean);
}

}  // namespace quib
