/*
 * Writes shelter from dirt into vertices by height, and makes named materials for the truck
 * shader.
 */
#include "content/trucks/coatings.h"

namespace quib {

Shape& ShelterByHeight(Shape& shape, float low, float high) {
    // Adds to the coating's own shelter, so a second call on the same shape counts twice.
    for (Vertex& vertex : shape.data.vertices)
        vertex.uv.y += InverseLerp(low, high, vertex.position.y);
    return shape;
}

std::shared_ptr<Material> MakeTruckMaterial(std::string name, float intensity) {
    std::shared_ptr<Material> material = Material::Make("truck", {{"_Intensity", intensity}});
    material->name = std::move(name);
    return material;
}

}  // namespace quib
