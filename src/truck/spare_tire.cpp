/*
 * Swaps up to two entries of the renderer's material list, at indices that are looked up by name
 * before each change.
 */
#include "truck/spare_tire.h"

#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {

void SpareTire::SetSpareTireAndWheelMaterial(const std::shared_ptr<Material>& tire,
                                             const std::shared_ptr<Material>& wheel) {
    SetIndices();
    // A reference, so that the assignments below reach the renderer's own list.
    auto& materials = GetComponent<Renderer>()->materials;
    if (tire) materials.at(tireIndex) = tire;
    if (wheel) materials.at(wheelIndex) = wheel;
}

void SpareTire::SetIndices() {
    const auto& materials = GetComponent<Renderer>()->materials;
    for (size_t i = 0; i < materials.size(); ++i) {
        // If several materials bear the name, the last one counts.
        if (materials[i]->name == "TireBase") tireIndex = i;
        if (materials[i]->name == "WheelBase") wheelIndex = i;
    }
}

}  // namespace quib
