/*
 * Keeps a wheel's mesh in step with its two materials and two bones, and registers the prefabs
 * that supply those materials. A style number travels inside the material, so swapping the
 * material is enough to change the shape at the next LateUpdate. Wheels with the same styles and
 * size share one mesh.
 */
#include "content/trucks/wheels/wheel_renderer.h"

#include "content/trucks/coatings.h"
#include "platform/resources.h"
#include "truck/truck_options.h"
#include "truck/wheel_material_holder.h"

namespace quib {
namespace {

constexpr std::string_view kStyleProperty = "_Style";
/// The wheel for which both bones have a scale of one. A loaded tyre squashes by a tenth of its
/// radius; it is drawn half of that smaller, so that only its tread sinks into the ground.
constexpr WheelSize kUnitWheel{22 * kInchesToUnits / 1.95f, 12 * kInchesToUnits / 2,
                               7 * kInchesToUnits};

std::shared_ptr<Material> StyleMaterial(const char* name, int style) {
    std::shared_ptr<Material> material = MakeTruckMaterial(name);
    // Stored as a float and rounded back to a whole number in LateUpdate.
    material->Set(kStyleProperty, static_cast<float>(style));
    return material;
}

}  // namespace

std::shared_ptr<Material> WheelRenderer::TireMaterial(int style) {
    return StyleMaterial("TireBase", style);
}

std::shared_ptr<Material> WheelRenderer::RimMaterial(int style) {
    return StyleMaterial("WheelBase", style);
}

void WheelRenderer::LateUpdate() {
    if (tireBone && rimBone) {
        // Radius follows the bones' Y scale and width the tyre bone's X scale: a tyre bone at Y
        // 1.1 gives a radius 1.1 times the unit wheel's. The rim bone's X scale has no effect.
        size = {kUnitWheel.radius * tireBone->LocalScale().y,
                kUnitWheel.rimRadius * rimBone->LocalScale().y,
                kUnitWheel.width * tireBone->LocalScale().x};
    }
    // Slot 0 holds the tyre and slot 1 the rim. Awake already reads both, so they must be set
    // before it runs.
    const auto style = [&](int slot) {
        return RoundToInt(materials.at(slot)->Get<float>(kStyleProperty));
    };
    const Look wanted{style(0), style(1), size};
    // The new look is stored and compared with the old one in one step. The initial styles of -1
    // match no real style, so the first call draws a mesh.
    if (std::exchange(shown, wanted) != wanted) mesh = MeshOf(wanted);
}

std::shared_ptr<Mesh> WheelRenderer::MeshOf(const Look& look) {
    // Weak pointers let a mesh go once no wheel shows it. Expired entries are erased first, so
    // lock() on a found entry yields a mesh.
    static std::map<Look, std::weak_ptr<Mesh>> inUse;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = inUse.find(look); found != inUse.end()) return found->second.lock();

    Shape wheel = WheelStyles::All().tires.at(look.tire).Build(look.size);
    // Taken before the rim is appended, when the count covers the tyre alone. With 900 tyre
    // indices the second part starts at 900 and takes the rim's material.
    wheel.data.partStarts = {static_cast<uint32_t>(wheel.data.indices.size())};
    std::shared_ptr<Mesh> mesh =
        (wheel += WheelStyles::All().rims.at(look.rim).Build(look.size)).ToMesh();
    inUse[look] = mesh;
    return mesh;
}

void RegisterWheels() {
    // The number in the name is the style's place in its list, so reordering wheels.json changes
    // what a name refers to.
    for (int style = 0; style < std::ssize(WheelStyles::All().tires); ++style) {
        Resources::RegisterPrefab(fmt::format("WheelsAndTires/Tires/{}", style), [style] {
            return [tire = WheelRenderer::TireMaterial(style)](Node& node) {
                MeshRenderer::Add(node, nullptr, tire);
            };
        });
    }
    for (int style = 0; style < std::ssize(WheelStyles::All().rims); ++style) {
        Resources::RegisterPrefab(fmt::format("WheelsAndTires/Wheels/{}", style), [style] {
            return [rim = WheelRenderer::RimMaterial(style)](Node& node) {
                // One material fills the three slots, told apart by channel, as the rim's mesh is
                // painted in R, G and B.
                auto& slots = node.AddComponent<WheelMaterialHolder>();
                slots.ringMaterialColorId = {rim, ColorId::R};
                slots.spokesMaterialColorId = {rim, ColorId::G};
                slots.boltsMaterialColorId = {rim, ColorId::B};
            };
        });
    }
}

}  // namespace quib
