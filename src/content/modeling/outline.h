/// Flat figures and paths in space: what shapes are swept from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/maths.h"

namespace quib {

using Outline = std::vector<Vector2>;
using Path = std::vector<Vector3>;

/// The direction in which a flat figure is seen. Its points then stand for (z, y) along X, for
/// (x, z) along Y, and for (x, y) along Z.
enum class Axis { X, Y, Z };
enum class Ends { Open, Joined };

/// The point of a figure seen along `axis`, put at `depth` on that axis.
Vector3 Lift(Vector2 point, Axis axis, float depth);
Path Lift(const Outline& outline, Axis axis, float depth);

/// Both run anticlockwise.
Outline Rectangle(Vector2 min, Vector2 max);
Outline Circle(Vector2 center, float radius, int sides = 16);

/// Replaces each corner by a curve of `steps` pieces that begins `reach` before it, or as far as
/// there is room. One step makes a chamfer.
Outline Rounded(const Outline& outline, float reach, int steps = 3, Ends ends = Ends::Joined);
Path Rounded(const Path& path, float reach, int steps = 3, Ends ends = Ends::Open);
/// Moves every edge inwards. The distance must be small against the figure's details.
Outline Inset(const Outline& outline, float distance);

/// Positive for an outline that runs anticlockwise.
float SignedArea(const Outline& outline);
/// Three indices per triangle, running the same way round as the outline, which may be concave.
std::vector<uint32_t> Triangulate(const Outline& outline);
/// The y of an open line at `x`, level beyond its ends. The line runs towards rising x.
float HeightAt(const Outline& line, float x);

}  // namespace quib
