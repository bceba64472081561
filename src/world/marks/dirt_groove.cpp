/*
 * Collects groove sections in a ring and rebuilds the whole mesh from it, at most once per frame.
 * Each section names its predecessor by a running number, so several grooves can interleave in the
 * ring. Adding a section works out its edges and marks the mesh stale; `LateUpdate` then builds
 * the quads.
 */
#include "world/marks/dirt_groove.h"

#include "platform/scene.h"

namespace quib {

void DirtGroove::InitSkidmarks() {
    skidmarks.resize(maxMarks);
    renderer = GetNode().GetOrAddComponent<MeshRenderer>();
    if (!renderer->mesh) renderer->mesh = std::make_shared<Mesh>();
}

int DirtGroove::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex) {
    if (intensity <= 0) return kNoSection;
    // Covers a call that comes before `Awake`.
    if (skidmarks.empty()) InitSkidmarks();

    MarkSection& section = Numbered(numMarks);
    section = {.pos = position + normal * groundOffset,
               .normal = normal,
               .intensity = Clamp01(intensity),
               .lastIndex = lastIndex};
    if (lastIndex != kNoSection) {
        MarkSection& last = Numbered(lastIndex);
        const Vector3 half = Normalize(Cross(section.pos - last.pos, normal)) * (markWidth / 2);
        section.posl = section.pos + half + Vector3(topWidth, depth, 0);
        section.posr = section.pos - half + Vector3(-topWidth, depth, 0);
        // A first section has no direction, so it gets its edges when the second one comes.
        if (last.lastIndex == kNoSection) {
            last.posl = section.pos + half;
            last.posr = section.pos - half;
        }
    }
    updated = true;
    return numMarks++;
}

void DirtGroove::LateUpdate() {
    if (!std::exchange(updated, false)) return;
    MeshData& data = renderer->mesh->Edit();
    data.vertices.clear();
    data.indices.clear();
    const auto addEnd = [&data](const MarkSection& at, float along) {
        const Color shade = kBlack.WithAlpha(at.intensity);
        data.vertices.push_back({at.posl, at.normal, {0, along}, shade});
        data.vertices.push_back({at.posr, at.normal, {1, along}, shade});
    };
    for (const MarkSection& section : skidmarks) {
        // With 1030 sections added and 1024 slots, numbers 6 to 1029 remain; a section whose
        // predecessor is 6 or lower is left out.
        if (section.lastIndex == kNoSection || section.lastIndex <= numMarks - maxMarks) continue;
        const auto first = static_cast<uint32_t>(data.vertices.size());
        addEnd(Numbered(section.lastIndex), 0);
        addEnd(section, 1);
        // Corners 0 and 1 are the left and right of the older end, 2 and 3 those of the newer.
        for (const uint32_t corner : {0, 2, 1, 2, 3, 1}) data.indices.push_back(first + corner);
    }
}

}  // namespace quib
