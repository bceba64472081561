/*
 * Builds materials and stores their values by name, for later reading by type.
 */
#include "platform/render/material.h"

namespace quib {

std::shared_ptr<Material> Material::Make(std::string shader, Values values, Blend blend) {
    return std::make_shared<Material>(Material{
        .shader = std::move(shader),
        .queue = blend == Blend::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent,
        .blend = blend,
        .values = std::move(values),
    });
}

void Material::Set(std::string_view property, Value value) {
    // Searching by view builds a string only for a new property. Replacing a value may change its
    // type, after which Get with the old type returns its fallback.
    if (const auto found = values.find(property); found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(property, std::move(value));
    }
}

void Material::SetTextureOffset(Vector2 offset) {
    Set("_OffsetU", offset.x);
    Set("_OffsetV", offset.y);
}

}  // namespace quib
