/// A truck's exhaust smoke. One emitter, on or under this node, visits each outlet in turn.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/scene/component.h"

namespace quib {

class ExhaustElement;
class ParticleSystem;

class ExhaustManager : public Component {
public:
    float speed = 4;                  ///< Of the smoke at full throttle, m/s.
    float minSpeed = 1;               ///< m/s.
    float maxSpeed = 4;               ///< m/s.
    float opacityMultiplier = 1;      ///< The opacity at full throttle and full power.
    float lifetime = 1.2f;            ///< Of a puff with the throttle shut, s.
    float lifetimeMultiplier = 0.4f;  ///< What full throttle takes off that, s.
    int emitDelay = 1;                ///< Physics steps from one puff to the next.
    Color smokeColor = Color::Hex(0x3c3d42);
    Handle<ParticleSystem> particles;
    std::vector<Handle<ExhaustElement>> exhaustParts;

    void RegisterExhaust(ExhaustElement& element);
    void DeregisterExhaust(ExhaustElement& element);
    /// Once in each physics step. `powerShare` is the engine's current power over its greatest.
    void EmitSmoke(float throttle, float powerShare);

private:
    int exhaustEmitDelay = 0;  ///< Steps since the last puff.
};

}  // namespace quib
