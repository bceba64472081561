/// Compiles the files of resources/shaders when they are first needed, and sets the device up for
/// a material. A file holds both stages, told apart by VERTEX and FRAGMENT, and may #include
/// others.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/gl/assets.h"
#include "platform/render/material.h"

namespace quib {

/// Each is a #define of the same name.
enum ShaderFeature : unsigned { kInstanced = 1, kSkinned = 2, kShadows = 4 };

struct GlProgram {
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint name = 0;  ///< Goes with the device.
    GLint toWorld = -1;
    GLint bones = -1;
    GLint time = -1;  ///< Of "frameTime", for a shader whose picture changes with the clock.
    std::vector<Property> properties;  ///< The uniforms whose names begin with "_".
};

class GlShaders {
public:
    explicit GlShaders(GlAssets& assets) : assets(assets) {}

    /// Null for a shader that does not compile, which is reported once.
    const GlProgram* Use(const Material& material, unsigned features);
    /// Sums up all that the material gives the device with these features: its shader, its
    /// switches and the values of its uniforms. Nothing when its picture also changes with the
    /// clock alone.
    std::optional<uint64_t> StillPrint(const Material& material, unsigned features);

private:
    const GlProgram* ProgramOf(const Material& material, unsigned features);
    void SetProperties(const GlProgram& program, const Material& material);

    GlAssets& assets;
    std::map<std::string, std::map<unsigned, GlProgram>> programs;
    std::vector<std::string> brokenShaders;
    Texture white{Image(1, 1, kWhite)};
    Texture clearCube{Image(1, 1, kClear), Texture::Kind::CubeTarget};
};

}  // namespace quib
