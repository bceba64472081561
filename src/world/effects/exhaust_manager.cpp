/*
 * Keeps a list of outlets without duplicates and, when a puff is due, sends one shared emitter
 * round them, setting pose and size for each before it emits.
 */
#include "world/effects/exhaust_manager.h"

#include "platform/render/particle_system.h"
#include "platform/scene.h"
#include "world/effects/exhaust_element.h"

namespace quib {

void ExhaustManager::RegisterExhaust(ExhaustElement& element) {
    const Handle<ExhaustElement> outlet = element;
    if (std::ranges::count(exhaustParts, outlet) == 0) exhaustParts.push_back(outlet);
}

void ExhaustManager::DeregisterExhaust(ExhaustElement& element) {
    std::erase(exhaustParts, Handle<ExhaustElement>(element));
}

void ExhaustManager::EmitSmoke(float throttle, float powerShare) {
    // With an emitDelay of 3, two calls return here and the third emits.
    if (++exhaustEmitDelay < emitDelay) return;
    exhaustEmitDelay = 0;

    // Rounds down to steps of 1/255, so 0.5 becomes 127/255.
    const float opacity =
        std::floor(Clamp01(opacityMultiplier * throttle * powerShare) * 255) / 255;
    // By default half throttle gives 2 m/s, while a throttle of 0.1 gives 0.4, raised to 1.
    particles->startSpeed = Clamp(speed * throttle, minSpeed, maxSpeed);
    particles->startLifetime = lifetime - lifetimeMultiplier * throttle;
    particles->startColor = smokeColor.WithAlpha(opacity);
    for (const Handle<ExhaustElement>& outlet : exhaustParts) {
        if (!outlet) continue;
        GetNode().SetPose(outlet->GetNode().Position(), outlet->GetNode().Rotation());
        particles->startSize = outlet->startSize;
        particles->Emit(1);
    }
}

}  // namespace quib
