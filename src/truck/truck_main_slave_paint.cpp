// A truck's own materials, and the paint and dirt on them.
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "truck/spare_tire.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"

namespace quib {
namespace {

/// By ColorId.
constexpr std::array<std::string_view, 4> kColorProperties = {"_ColorR", "_ColorG", "_ColorB",
                                                              "_ColorA"};

constexpr int IndexOf(ColorType type) {
    return static_cast<int>(type);
}

// Slots can share one material and differ only in colorId, so this writes a single property and
// leaves the other slots' colours alone. A slot without a material is skipped.
void Paint(const MaterialColorId& slot, Color color) {
    if (slot.mat) slot.mat->Set(kColorProperties[static_cast<int>(slot.colorId)], color);
}

}  // namespace

const MaterialColorId& TruckMainSlave::PaintSlot(ColorType type) const {
    return paintSlots.at(IndexOf(type));
}

// Returns a map from each old material to its copy, so that the caller can make the same swap
// wherever else the old one is used.
TruckMainSlave::MaterialCopies TruckMainSlave::CopySlots(ColorType first, ColorType last) {
    MaterialCopies copies;
    for (int slot = IndexOf(first); slot <= IndexOf(last); ++slot) {
        std::shared_ptr<Material>& material = paintSlots[slot].mat;
        if (!material) continue;
        std::shared_ptr<Material>& copy = copies[material];
        // The entry is null the first time a material turns up, and only then is a copy made. If
        // Body and Metal both hold A, the first makes A' and the second finds it, so both end with
        // A'.
        if (!copy) copy = std::make_shared<Material>(*material);
        material = copy;
    }
    return copies;
}

// Has to run before any painting: until then the slots hold materials that other objects may
// share, and a colour set on them would show there too.
void TruckMainSlave::InstantiatePartsAndBodyMaterials() {
    const MaterialCopies copies = CopySlots(ColorType::Body, ColorType::Bolts);
    for (const Handle<Renderer>& renderer :
         GetNode().GetComponentsInChildren<Renderer>(Search::All)) {
        for (std::shared_ptr<Material>& material : renderer->materials) {
            // A material that no slot names is not in the map and stays shared.
            if (const auto copy = copies.find(material); copy != copies.end())
                material = copy->second;
        }
    }
    // The last match wins, so Tube is preferred to Metal and Metal to Axle.
    for (const ColorType type : {ColorType::Axle, ColorType::Metal, ColorType::Tube}) {
        const std::shared_ptr<Material>& material = PaintSlot(type).mat;
        if (material && Contains(material->name, "Parts")) partsMaterial = material;
    }
}

void TruckMainSlave::FitTireMaterial(const Material& tire) {
    tireMaterial = std::make_shared<Material>(tire);
    DressWheels();
}

// The order matters. The loaded slots go in first, CopySlots then replaces their materials with
// the truck's own, and only after that are the stored colours painted, so the loaded model keeps
// its colours and the new rim takes the truck's.
void TruckMainSlave::FitRimMaterials(const std::array<MaterialColorId, 3>& ringSpokesBolts) {
    std::ranges::copy(ringSpokesBolts, paintSlots.begin() + IndexOf(ColorType::Ring));
    if (const auto& spokes = PaintSlot(ColorType::Spokes).mat; spokes && !isNetViewMine) {
        Log::Info("{} (Material)  {}", spokes->name, spokes->name);
        Log::Info("Here");
    }
    CopySlots(ColorType::Ring, ColorType::Bolts);
    // A wheel has one place for a rim material, and the ring's copy fills it. Spokes and bolts
    // that share the ring's material share this copy, each under its own colour property.
    rimMaterial = PaintSlot(ColorType::Ring).mat;
    LoadBodyAndPartsColors();
    DressWheels();
}

// Runs after either fit, in whichever order they come. While one of the two materials is still
// missing, the wheels keep what they had in that place.
void TruckMainSlave::DressWheels() const {
    for (const Handle<WheelModel>& wheel : wheels) {
        if (!wheel->wheelRenderer) continue;
        if (tireMaterial) wheel->wheelRenderer->materials.at(0) = tireMaterial;
        if (rimMaterial) wheel->wheelRenderer->materials.at(1) = rimMaterial;
    }
    // The spares take both materials in one call, so they wait until a tyre and a rim have been
    // loaded.
    if (tireMaterial && rimMaterial) {
        for (const Handle<SpareTire>& spare :
             GetNode().GetComponentsInChildren<SpareTire>(Search::All)) {
            spare->SetSpareTireAndWheelMaterial(tireMaterial, rimMaterial);
        }
    }
    // Fresh copies carry the dirt values of the model they came from, so the truck's own are
    // written again.
    ShowDirt();
}

void TruckMainSlave::SetColors(const Colors& newColors) {
    colors = newColors;
    LoadBodyAndPartsColors();
}

void TruckMainSlave::ChangeColor(ColorType type, Color color) {
    // Checked before indexing, because an enum cast from a number can hold a value outside the
    // array.
    if (IndexOf(type) < 0 || IndexOf(type) >= kColorTypeCount) return;
    colors[IndexOf(type)] = color;
    Paint(PaintSlot(type), color);
}

void TruckMainSlave::LoadBodyAndPartsColors() {
    for (int slot = 0; slot < kColorTypeCount; ++slot) Paint(paintSlots[slot], colors[slot]);
}

// Alpha is left out, so a colour read back from this text has to get it elsewhere.
std::string TruckMainSlave::GetColorsString() const {
    std::vector<std::string> slots;
    for (const Color& color : colors) {
        slots.push_back(Join({FloatText(color.r), FloatText(color.g), FloatText(color.b)}, ","));
    }
    return Join(slots, "|");
}

// Changes the record only; the materials follow when ShowDirt next runs.
void TruckMainSlave::AddMud(float amount) {
    dirt.AddMud(amount, Time::fixedStep);
}

void TruckMainSlave::Clean() {
    dirt.Clean();
    ShowDirt();
}

void TruckMainSlave::ShowDirt() const {
    for (Material* material : {PaintSlot(ColorType::Body).mat.get(), partsMaterial.get()}) {
        if (!material) continue;
        material->Set("_DustAmount", dirt.dustAmount);
        material->Set("_MudAmount", dirt.mudAmount);
        material->Set("_MudThickness", dirt.mudThickness);
        material->Set("_MudWetness", dirt.mudWetness);
    }
    for (Material* material : {tireMaterial.get(), rimMaterial.get()}) {
        if (!material) continue;
        material->Set("_MudAmount", dirt.mudTireAmount);
        material->Set("_MudWetness", dirt.mudTireThickness);
    }
}

}  // namespace quib
