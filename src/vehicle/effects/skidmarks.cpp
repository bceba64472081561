/*
 * Lays skid marks as strips of quads. Awake builds a mesh with four vertices for each section and
 * an index list that never changes; afterwards AddSkidMark only overwrites one section and its
 * quad, at the same index in both. The caller keeps the returned index and passes it back to
 * continue its strip, so several wheels can interleave their sections in one ring.
 */
#include "vehicle/effects/skidmarks.h"

#include "platform/render.h"
#include "platform/scene.h"

namespace quib {

void Skidmarks::Awake() {
    sections.resize(MAX_MARKS);
    MeshData quads;
    quads.vertices.resize(4 * MAX_MARKS);
    for (uint32_t v = 0; v < quads.vertices.size(); v += 4) {
        // WriteQuad puts the near edge in vertices v and v + 1 and the far edge in v + 2 and v +
        // 3, left before right. Both triangles wind the same way: the second quad gets 4, 6, 5 and
        // 6, 7, 5.
        quads.indices.insert(quads.indices.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
    marksMesh = std::make_shared<Mesh>(std::move(quads));
    MeshRenderer::Add(GetNode(), marksMesh, skidmarksMaterial).castsShadows = false;
}

int Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return -1;
    const bool isFirst = lastIndex < 0;
    // Too close to the last point, nothing is written and the mark still ends where it did.
    if (!isFirst && Distance(pos, sections.at(lastIndex).position) < MIN_DISTANCE) return lastIndex;

    MarkSection section{.position = pos + normal * GROUND_OFFSET,
                        .normal = normal,
                        .intensity = std::min(intensity, 1.0f),
                        .isFirst = isFirst};
    if (isFirst) {
        WriteQuad(markIndex, section, section);  // Of no size, over whatever the ring held here.
    } else {
        MarkSection& last = sections[lastIndex];
        section.toLeftEdge =
            Normalize(Cross(section.position - last.position, normal)) * MARK_WIDTH / 2.0f;
        // A first point has no direction until the second arrives, so it borrows that one's edge.
        // This must come before WriteQuad, or the strip would start as a spike.
        if (last.isFirst) last.toLeftEdge = section.toLeftEdge;
        WriteQuad(markIndex, last, section);
    }
    sections[markIndex] = section;
    // Returns the section just filled and steps on; after 1023, with 1024 marks, comes 0.
    return std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
}

void Skidmarks::WriteQuad(int index, const MarkSection& from, const MarkSection& to) {
    auto corner = marksMesh->Edit().vertices.begin() + 4 * index;
    for (const auto& [end, v] : {std::pair{from, 0.0f}, {to, 1.0f}}) {
        const Color color = kBlack.WithAlpha(end.intensity);
        *corner++ = {end.position + end.toLeftEdge, end.normal, {0, v}, color};
        *corner++ = {end.position - end.toLeftEdge, end.normal, {1, v}, color};
    }
}

}  // namespace quib
