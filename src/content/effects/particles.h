/// The kinds of particle that trucks stir up. Each function adds an emitter that waits to be asked.
#pragma once

#include "platform/render/particle_system.h"

namespace quib {

ParticleSystem& AddDust(Node& parent);
/// Bits of dry ground from under a spinning tyre.
ParticleSystem& AddClods(Node& parent);
ParticleSystem& AddMudSpray(Node& parent);
ParticleSystem& AddWaterDrops(Node& parent);
ParticleSystem& AddWaterMist(Node& parent);
ParticleSystem& AddSmoke(Node& parent);

}  // namespace quib
