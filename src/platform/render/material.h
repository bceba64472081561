/// How a surface is drawn: a shader from resources/shaders, and values for its uniforms by name.
/// Renderers share a material; copy it to change one of them alone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/render/texture.h"

namespace quib {

/// Things are drawn by rising queue; within a see-through queue from back to front.
struct RenderQueue {
    enum : int { Opaque = 2000, Sky = 2500, Decal = 2600, Transparent = 3000, Overlay = 4000 };
};

enum class Blend { Opaque, Alpha, Additive };

class Material {
public:
    using Value = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Stands in for what a material does not set. Beyond that, colours and textures are white,
    /// cubes are clear and numbers are 0.
    static inline Values globals;

    std::string name;
    std::string shader = "lit";
    int queue = RenderQueue::Opaque;
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    bool testsDepth = true;
    Values values;

    /// One that blends goes in the transparent queue.
    static std::shared_ptr<Material> Make(std::string shader, Values values = {},
                                          Blend blend = Blend::Opaque);

    void Set(std::string_view property, Value value);
    /// How far the main texture is slid: the shader's _OffsetU and _OffsetV.
    Vector2 TextureOffset() const { return {Get<float>("_OffsetU"), Get<float>("_OffsetV")}; }
    void SetTextureOffset(Vector2 offset);
    /// How often the main texture repeats across the surface: the x and y of the shader's _Tiling,
    /// which reads as 1 when unset.
    Vector2 TextureScale() const { return Vector2(Get<Vector4>("_Tiling", Vector4(1))); }
    void SetTextureScale(Vector2 scale) { Set("_Tiling", Vector4(scale, 1, 1)); }
    template <class T>
    T Get(std::string_view property, T fallback = {}) const {
        const auto found = values.find(property);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        if (value) return *value;
        return fallback;
    }
};

}  // namespace quib
