/// A mesh in the making. The functions of primitives.h make shapes; the methods here change one in
/// place and return it, so that a piece of a model is one line:
///
///     sign += Box({0.1f, 2, 0.1f}, 0.01f).Move({0.8f, 1, 0}).Paint(kOak).Mirror();
///
/// Shapes know nothing of nodes, and may be built on any thread.
#pragma once

#include <functional>
#include <memory>

#include "content/modeling/outline.h"
#include "platform/render/mesh.h"

namespace quib {

/// What every vertex of a piece tells its shader.
struct Coating {
    Color color;
    Vector2 uv;
};

class Shape {
public:
    MeshData data;

    Shape& operator+=(const Shape& other);
    bool IsEmpty() const { return data.indices.empty(); }
    std::shared_ptr<Mesh> ToMesh() const { return std::make_shared<Mesh>(data); }

    // Placing.

    Shape& Place(const Matrix4& placement);
    Shape& Move(Vector3 offset);
    /// By Euler angles about the origin.
    Shape& Turn(Vector3 angles) { return Place(Compose(kZero, Euler(angles))); }
    Shape& Scale(Vector3 scale) { return Place(Compose(kZero, kIdentity, scale)); }

    // Copying.

    /// Adds the mirror image on the other side of x = 0.
    Shape& Mirror();
    /// Makes `count` of it in all, each `step` beyond the last.
    Shape& Repeat(int count, Vector3 step) { return RepeatBy(count, Compose(step)); }
    /// Makes `count` of it in all, spread evenly around an axis through the origin.
    Shape& RepeatAround(int count, Vector3 axis);

    // Colouring.

    Shape& Paint(Color color);
    Shape& Paint(const Coating& coating);

    // Reshaping.

    /// Moves every vertex by a smooth function, and turns the normals with it. Slice first what is
    /// to bend between its vertices.
    Shape& Deform(const std::function<Vector3(Vector3)>& move);
    /// Moves every vertex along its normal.
    Shape& Inflate(float distance);
    /// Keeps what lies on the side of a plane that `keep` points to, and leaves the cut open.
    Shape& Clip(Vector3 point, Vector3 keep);
    /// Keeps what is seen through a convex outline. Inflated a little, that is a decal.
    Shape& ClipTo(const Outline& convex, Axis axis);
    /// Cuts the triangles at every multiple of `spacing` along an axis.
    Shape& Slice(Axis axis, float spacing);

    // Shading.

    /// Makes normals that are smooth across shared vertices, except where faces meet at more than
    /// `angle` degrees; 0 gives facets. Large faces outweigh small ones, so a bevel looks round and
    /// its neighbours stay flat.
    Shape& Crease(float angle);
    /// Turns it inside out.
    Shape& Flip();
    /// Flips it if most of it looks the other way.
    Shape& Face(Vector3 direction);
    Shape& FaceAwayFrom(Vector3 point);

private:
    Shape& RepeatBy(int count, const Matrix4& step);
    Shape& FaceAlong(const std::function<Vector3(Vector3)>& outwards);
};

}  // namespace quib
