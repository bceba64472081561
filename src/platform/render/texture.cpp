/*
 * Packs colours into pixels, writes images to disk and prepares textures, including targets that
 * have a size but no pixels in memory.
 */
#include "platform/render/texture.h"

#include <fmt/core.h>
#include <glm/packing.hpp>
#include <stb_image_write.h>

namespace quib {

uint32_t Pack(Color color) {
    return glm::packUnorm4x8(color.Rgba());
}

Color Unpack(uint32_t pixel) {
    const Vector4 rgba = glm::unpackUnorm4x8(pixel);
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Pack(fill)) {}

void Image::SavePng(const std::filesystem::path& file) const {
    // Rows are stored from the bottom up, but PNG starts at the top. The flag is global to stb and
    // stays set.
    stbi_flip_vertically_on_write(true);
    if (pixels.empty() ||
        !stbi_write_png(file.c_str(), width, height, 4, pixels.data(), 4 * width)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height, Kind kind) {
    Image size;
    size.width = width;
    size.height = height;
    return std::make_shared<Texture>(size, kind);
}

std::shared_ptr<Texture> Texture::KeepDepth() {
    // Made on the first call, at the target's size; later calls share the same one.
    if (!depth) depth = MakeTarget(Width(), Height(), Kind::Depth);
    return depth;
}

Image& Texture::Edit() {
    // Marked before the caller writes, once per call, so each round of edits should fetch the
    // image anew.
    copy.isStale = true;
    return image;
}

}  // namespace quib
