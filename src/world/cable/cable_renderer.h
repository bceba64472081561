/// Draws a tube along a line of points in the world. A worker shapes the tube while the frame goes
/// on, and the mesh takes it over when the frame's updates are done. A cable that has not moved
/// costs next to nothing.
#pragma once

#include <vector>

#include "platform/jobs.h"
#include "platform/render/renderer.h"

namespace quib {

class CableRenderer : public Renderer {
public:
    Handle<Node> a;  ///< The anchors.
    Handle<Node> b;
    float radius = 0.2f;       ///< m.
    int radiusStep = 6;        ///< Vertices in a ring, of which the first and the last coincide.
    Vector2 uvMultiply{1, 1};  ///< Repeats of the texture per metre, and around the tube.

    /// The job must not outlive what it writes to.
    ~CableRenderer() override { job.Wait(); }

    const Mesh& GetMesh() const { return mesh; }
    Bounds WorldBounds() const override { return mesh.GetBounds(); }
    Drawing Draw(const Viewpoint&) override { return {&mesh}; }

    void Update() override;
    void LateUpdate() override;

protected:
    /// The middle of each ring. Fewer than two draw nothing.
    virtual void TraceCenterLine(std::vector<Vector3>& points) const = 0;

private:
    /// All that a tube's shape depends on.
    struct MeshModJob {
        std::vector<Vector3> points;
        Vector3 span;  ///< From the one anchor to the other.
        float radius = 0;
        uint32_t radiusStep = 0;
        Vector2 uvMultiply;

        bool operator==(const MeshModJob&) const = default;
        void Execute(MeshData& tube) const;
    };

    MeshModJob wanted;
    MeshModJob work;  ///< The worker touches only this and `shaped`.
    MeshData shaped;
    bool isShaping = false;
    Job job;
    Mesh mesh;
};

}  // namespace quib
