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
    std::vector<Property> properties;  ///< The uniforms whose names begin with "_".
};

class GlShaders {
public:
    explicit GlShaders(GlAssets& assets) : assets(assets) {}

    /// Null for a shader that does not compile, which is reported once.
    const GlProgram* Use(const Material& material, unsigned features);

private:
    void SetProperties(const GlProgram& program, const Material& material);

    GlAssets& assets;
    std::map<std::string, std::map<unsigned, GlProgram>> programs;
    std::vector<std::string> brokenShaders;
    Texture white{Image(1, 1, kWhite)};
    Texture clearCube{Image(1, 1, kClear), Texture::Kind::CubeTarget};
};

}  // namespace quib
