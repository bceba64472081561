/*
 * Lights a scene with a sun, whose yaw and height are on two nested nodes, and sets a sky.
 */
#include "content/outdoors.h"

#include "content/noise.h"
#include "platform/render/settings.h"

namespace quib {

std::shared_ptr<Material> MakeSky(Color zenith, float cloudiness) {
    return Material::Make(
        "sky", {{"_Zenith", zenith}, {"_Cloudiness", cloudiness}, {"_Noise", NoiseTexture()}});
}

Node& AddSun(Node& scene) {
    Node& bearing = scene.AddChild("Sun", kZero, Euler(0, 150, 0));
    bearing.AddChild("Light", kZero, Euler(kSunElevation, 0, 0)).AddComponent<Light>();
    return bearing;
}

void AddDaylight(Node& scene) {
    AddSun(scene);
    // Replaces all of renderSettings: what isn't named here goes back to its default.
    renderSettings = {.skybox = MakeSky(Color::Hex(0x4a8be0), 0.5f)};
}

}  // namespace quib
