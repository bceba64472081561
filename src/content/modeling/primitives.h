/// The shapes that models are put together from. All are white, and solids face outwards whichever
/// way their points run. Edges are sharp from about 50 degrees on, so a bevel looks round.
#pragma once

#include "content/modeling/shape.h"

namespace quib {

// Surfaces, seen from one side only. Choose it with Face or FaceAwayFrom.

/// A grid through rows with the same number of points. `ends` joins each row into a ring.
Shape Sheet(const std::vector<Path>& rows, Ends ends = Ends::Open);
/// Fills a ring of points that is more or less flat.
Shape Polygon(const Path& ring);
/// Spins a profile of (radius, depth) about an axis. It faces outwards where its depth rises.
Shape Lathe(const Outline& profile, Axis axis = Axis::Y, int sides = 16);

// Solids.

/// Through rings with the same number of points, and closed at both ends.
Shape Loft(const std::vector<Path>& rings);
/// An outline drawn out between two depths along an axis.
Shape Extrude(const Outline& outline, Axis axis, float from, float to, float bevel = 0);
/// Around the origin.
Shape Box(Vector3 size, float bevel = 0);
/// A box between two opposite corners.
Shape Block(Vector3 corner, Vector3 opposite, float bevel = 0);
/// A box from one point to another, `section` wide and high.
Shape Beam(Vector3 from, Vector3 to, Vector2 section, float bevel = 0);
Shape Cylinder(Vector3 from, Vector3 to, float radius, int sides = 10, float bevel = 0);
Shape Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides = 10);
Shape Sphere(Vector3 center, float radius, int sides = 12);
/// Carries a section of (right, up) along a path without twisting it.
Shape Sweep(const Outline& section, const Path& path);
/// A round pipe along a path, bent over `bend` to each side of its corners.
Shape Tube(const Path& path, float radius, float bend = 0, int sides = 8);

}  // namespace quib
