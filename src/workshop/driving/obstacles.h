/// The pieces of the proving ground, which the driving tests and benchmarks use too. Each lies at
/// `place` on level ground, and is meant to be driven along +Z.
#pragma once

#include <cstdint>

#include "platform/scene/node.h"
#include "vehicle/wheel/surfaces.h"

namespace quib {

/// A square of dirt, or of another surface, whose top passes through the origin. It rises along +Z
/// by `pitch` degrees, and to the right by `roll`.
Node& AddPlain(Node& parent, float size, float pitch = 0, float roll = 0,
               SurfaceType surface = SurfaceType::offroad);
/// A hill with a rounded foot and crest, a level top, and a gentle way down behind.
void AddRamp(Node& parent, Vector3 place, float degrees, float height);
/// A lane that leans more and more, up to `degrees`, and then less again.
void AddSideSlope(Node& parent, Vector3 place, float degrees);
/// Half-buried boulders over an area that is centred on `place`.
void AddRockGarden(Node& parent, Vector3 place, Vector2 size, uint64_t seed);
/// A slope too steep and too slick to drive, with a post on top. Returns where to anchor.
Vector3 AddWinchWall(Node& parent, Vector3 place);
/// A slab 1.2 m thick with a pit under each of two diagonal wheels, given by their hubs. Each pit's
/// floor is a ramp that climbs out ahead of the wheel, steep enough that the wheel hangs at first.
/// The other two wheels have a low ledge of rock just ahead of them.
void AddCrossAxlePits(Node& ground, Vector3 frontRight, Vector3 rearLeft, float tyreRadius);
/// A timber post, nine metres tall, that a winch can hold to. Returns where to anchor.
Vector3 AddPost(Node& parent, Vector3 foot);
/// Thick mud that lies `depth` above the ground.
void AddMudPit(Node& parent, Vector3 place, Vector2 size, float depth);

}  // namespace quib
