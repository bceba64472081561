/// Puts the visual effects into scenes and trucks.
#pragma once

#include "platform/color.h"
#include "platform/scene/node.h"

namespace quib {

/// All that wheels leave behind and throw up: ruts, skid marks, dust, mud and water.
void AddWheelEffects(Node& scene);
/// Gives those the colours of a world's ground.
void TintWheelEffects(Color soil, Color mud);

/// Lets the paint of the player's truck mirror its surroundings.
void AddReflectionProbe(Node& scene);

/// The smoke for all of a truck's pipes, and the mouth of one that points backwards.
void AddExhaust(Node& truck);
void AddExhaustOutlet(Node& part, Vector3 place);

/// Hangs a cable between two places in the parent's frame.
void AddCable(Node& parent, Vector3 from, Vector3 to);

}  // namespace quib
