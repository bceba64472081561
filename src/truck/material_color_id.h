#pragma once

#include <memory>

namespace quib {

class Material;

/// The colour properties of the truck's shader: "_ColorR", "_ColorG", "_ColorB" and "_ColorA".
enum class ColorId { R, G, B, A };

/// Where one paint colour shows. Several may share a material through different properties.
struct MaterialColorId {
    std::shared_ptr<Material> mat;
    ColorId colorId = ColorId::R;
};

}  // namespace quib
