/// Pictures: in memory as an Image, and for drawing as a Texture.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/render/device_copy.h"

namespace quib {

/// Eight bits per channel, red in the lowest.
uint32_t Pack(Color color);
Color Unpack(uint32_t pixel);

/// Rows run from the bottom up.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    Color At(int x, int y) const { return Unpack(pixels.at(y * width + x)); }
    void Set(int x, int y, Color color) { pixels.at(y * width + x) = Pack(color); }
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

class Texture {
public:
    enum class Kind {
        Picture,     ///< Drawn at about its own size, with clamped edges.
        Surface,     ///< Repeats, has mip maps, and shrinks with the texture quality.
        Target,      ///< Filled by a camera or a blit.
        CubeTarget,  ///< Six square faces, filled by a camera.
        Depth,       ///< That of a target: 0 at the camera's near plane and 1 at its far one.
    };

    explicit Texture(Image image, Kind kind = Kind::Picture)
        : image(std::move(image)), kind(kind) {}
    static std::shared_ptr<Texture> MakeTarget(int width, int height, Kind kind = Kind::Target);

    int Width() const { return image.width; }
    int Height() const { return image.height; }
    /// A target has no pixels here.
    const Image& GetImage() const { return image; }
    Image& Edit();
    /// Has a target keep its depth where shaders can read it.
    std::shared_ptr<Texture> KeepDepth();

private:
    friend class GlAssets;

    Image image;
    Kind kind;
    std::shared_ptr<Texture> depth;
    DeviceCopy copy;
};

}  // namespace quib
