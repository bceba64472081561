/*
 * Shapes a tube round the cable's centre line in a job that runs between Update and LateUpdate.
 * Update starts one only when the inputs differ from those last shaped, and LateUpdate waits for
 * it and copies the result into the mesh. The job reads work and writes shaped, so neither may be
 * touched before Wait returns.
 */
#include "world/cable/cable_renderer.h"

#include "platform/scene.h"

namespace quib {

void CableRenderer::Update() {
    wanted.points.clear();
    TraceCenterLine(wanted.points);
    wanted.span = b->Position() - a->Position();
    wanted.radius = radius;
    wanted.radiusStep = radiusStep;
    wanted.uvMultiply = uvMultiply;
    if (wanted == work) return;

    job.Wait();
    work = wanted;
    isShaping = true;
    job = Job([this] { work.Execute(shaped); });
}

void CableRenderer::LateUpdate() {
    if (!std::exchange(isShaping, false)) return;
    job.Wait();
    mesh.Edit() = shaped;
}

void CableRenderer::MeshModJob::Execute(MeshData& tube) const {
    tube.vertices.clear();
    tube.indices.clear();
    if (points.size() < 2) return;

    const size_t lastRing = points.size() - 1;
    const Vector3 sideways = Cross(-kUp, span);
    float length = 0;
    for (size_t ring = 0; ring <= lastRing; ++ring) {
        const Vector3 before = points[ring > 0 ? ring - 1 : 0];
        const Vector3 after = points[std::min(ring + 1, lastRing)];
        const Quaternion rotation = LookRotation(after - before, sideways);
        length += Distance(before, points[ring]);
        for (uint32_t corner = 0; corner < radiusStep; ++corner) {
            // The last corner lies on the first, so that the texture can run from 0 to 1 round the
            // tube: a radiusStep of 9 gives 8 sides of 45 degrees. It must be at least 2, or this
            // divides by zero.
            const float turns = static_cast<float>(corner) / (radiusStep - 1);
            const Vector3 normal = rotation * AngleAxis(360 * turns, kForward) * kRight;
            const auto k = static_cast<uint32_t>(tube.vertices.size());
            tube.vertices.push_back(
                {points[ring] + normal * radius, normal, Vector2(length, turns) * uvMultiply});
            if (ring == lastRing) continue;
            const uint32_t next = k + radiusStep;
            // At the first and last corners one of the two triangles falls on the seam, where two
            // corners coincide, and has no area.
            tube.indices.insert(tube.indices.end(), {k, k + 1, next, k, next, next - 1});
        }
    }
}

}  // namespace quib
