/*
 * Attaches the ready-tuned visual effects to scenes and trucks: wheel marks and spray, a
 * reflection probe, exhaust smoke and cables. AddWheelEffects puts ruts, skids and splashes on
 * separate child nodes, with the particle emitters below the node that uses them. TintWheelEffects
 * later reaches the marks through their Instance functions and recolours their materials, so it
 * has an effect only once they exist. The exhaust is likewise split, into one manager for the
 * truck and an element for each outlet.
 */
#include "content/effects/effects.h"

#include "content/effects/particles.h"
#include "content/noise.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/effects/skidmarks.h"
#include "world/cable/procedural_cable.h"
#include "world/effects/exhaust_element.h"
#include "world/effects/exhaust_manager.h"
#include "world/effects/reflection_camera.h"
#include "world/effects/water_splash.h"
#include "world/liquids/liquid_force_manager.h"
#include "world/marks/mudmarks.h"

namespace quib {
namespace {

void AddRuts(Node& node) {
    auto& ruts = node.AddComponent<Mudmarks>();
    ruts.skidmarksMaterial =
        Material::Make("rut", {{"_Noise", NoiseTexture()}, {"_Color", Color::Hex(0x4f3a26)}});
    ruts.MIN_DISTANCE = 0.45f;
    ruts.MAX_MARKS = 1536;
    ruts.depthMultiplier = 0.04f;
    ruts.depthMax = 0.1f;
    ruts.ridgeBaseHeight = 0.02f;
    ruts.ridgeHeightVariation = 0.016f;
    ruts.addToTireWidth = 0.17f;
    ruts.ridgeWidthVariation = 0.014f;
    ruts.outerBaseWidth = 0.72f;
    ruts.outerWidthVariation = 0.05f;
    ruts.innerWidth = 0;
    ruts.innerHeightVariation = 0.003f;
}

// Skidmarks holds references to the three emitters made here, and TintWheelEffects later reaches
// their materials through it.
void AddSkids(Node& node) {
    auto& skids = node.AddComponent<Skidmarks>();
    skids.skidmarksMaterial =
        Material::Make("skid", {{"_Color", Color::Hex(0x30261a, 0.35f)}}, Blend::Alpha);
    // Replaces the queue of the freshly made material, putting the marks among the decals.
    skids.skidmarksMaterial->queue = RenderQueue::Decal;
    skids.GROUND_OFFSET = 0.04f;
    skids.energyMultiplier = 0.04f;
    skids.skidSmoke = AddDust(node);
    skids.chunks = AddClods(node);
    skids.mudSplat = AddMudSpray(node);

    auto& splatter = node.AddComponent<LiquidSplatter>();
    splatter.sizeMultiplier = 0.04f;
    splatter.mudEmitNumber = 2;
}

void AddSplash(Node& node) {
    auto& splash = node.AddComponent<WaterSplash>();
    splash.drops = AddWaterDrops(node);
    splash.mist = AddWaterMist(node);
}

/// Keeps the opacity.
void Tint(Material& material, Color color) {
    // The old alpha is read before the colour is replaced, so skid marks made at 0.35 stay at 0.35
    // whatever alpha the new colour has.
    material.Set("_Color", color.WithAlpha(material.Get<Color>("_Color").a));
}

}  // namespace

void AddWheelEffects(Node& scene) {
    Node& effects = scene.AddChild("WheelEffects");
    AddRuts(effects.AddChild("Ruts"));
    AddSkids(effects.AddChild("Skids"));
    AddSplash(effects.AddChild("Splash"));
}

void TintWheelEffects(Color soil, Color mud) {
    if (const auto ruts = Mudmarks::Instance()) Tint(*ruts->skidmarksMaterial, mud);
    if (const auto skids = Skidmarks::Instance()) {
        Tint(*skids->skidmarksMaterial, soil.Scaled(0.35f));
        Tint(skids->skidSmoke->GetMaterial(), Lerp(soil, kWhite, 0.25f));
        Tint(skids->chunks->GetMaterial(), soil.Scaled(0.65f));
        Tint(skids->mudSplat->GetMaterial(), mud.Scaled(1.15f));
    }
}

void AddReflectionProbe(Node& scene) {
    constexpr int kFaceSize = 64;
    Node& node = scene.AddChild("ReflectionProbe");
    auto& camera = node.AddComponent<Camera>();
    // Not left on as an ordinary camera; the ReflectionCamera added to the same node below holds
    // the cube texture.
    camera.SetEnabled(false);
    // The sky and the nearby buildings. The land would cost as much again as the whole picture.
    camera.cullingMask = MaskOf(Layer::Scenery, Layer::Ball);
    camera.farClipPlane = 60;
    node.AddComponent<ReflectionCamera>().cubemap =
        Texture::MakeTarget(kFaceSize, kFaceSize, Texture::Kind::CubeTarget);
}

// One emitter and one manager serve the whole truck, however many outlets AddExhaustOutlet puts on
// its parts.
void AddExhaust(Node& truck) {
    Node& node = truck.AddChild("ExhaustSmoke");
    auto& exhaust = node.AddComponent<ExhaustManager>();
    exhaust.particles = AddSmoke(node);
    exhaust.opacityMultiplier = 0.4f;
    exhaust.lifetime = 1;
}

void AddExhaustOutlet(Node& part, Vector3 place) {
    part.AddChild("Exhaust", place, LookRotation(-kForward))
        .AddComponent<ExhaustElement>()
        .startSize = 0.22f;
}

void AddCable(Node& parent, Vector3 from, Vector3 to) {
    Node& node = parent.AddChild("Cable");
    auto& cable = node.AddComponent<ProceduralCable>();
    // The cable's node has no offset of its own, so both ends can be given in the parent's frame.
    cable.a = node.AddChild("From", from);
    cable.b = node.AddChild("To", to);
    cable.radius = 0.035f;
    // Proportional to the span: ends that are 5 apart give 0.3, and ends that coincide give 0.
    cable.curvature = 0.06f * Distance(from, to);
    cable.materials = {Material::Make("lit", {{"_Color", Color::Hex(0x2c2d31)}, {"_Gloss", 0.4f}})};
}

}  // namespace quib
