/*
 * Records casters as entries that point into one flat list of matrices, and compares two such
 * records. Casters are matched by their place alone, so both records must be filled in the same
 * order. After MovedSince has named the moved ones, BoundsOf tells where they stand and
 * TakePlacements brings the older record up to date.
 */
#include "platform/render/gl/shadow_casters.h"

namespace quib {
namespace {

bool IsSame(const ShadowCasters::Caster& a, const ShadowCasters::Caster& b) {
    return a.meshRevision == b.meshRevision && a.part == b.part && a.unseenError == b.unseenError &&
           a.errorPerMetre == b.errorPerMetre && a.maxDistance == b.maxDistance;
}

}  // namespace

void ShadowCasters::Clear() {
    entries.clear();
    placements.clear();
}

void ShadowCasters::SetView(const Viewpoint& viewpoint, const Matrix4& viewProjection) {
    from = viewpoint;
    projection = viewProjection;
}

void ShadowCasters::Add(const Caster& caster, const Matrix4& toWorld,
                        std::span<const Matrix4> bones, std::span<const Matrix4> copies) {
    // The size before anything is appended is where this caster begins: with 2 bones and 3 copies
    // the first takes places 0 to 5, and the next starts at 6.
    entries.push_back({caster, placements.size(), bones.size(), copies.size()});
    placements.push_back(toWorld);
    placements.insert(placements.end(), bones.begin(), bones.end());
    placements.insert(placements.end(), copies.begin(), copies.end());
}

std::optional<std::vector<size_t>> ShadowCasters::MovedSince(const ShadowCasters& drawn,
                                                             float reach) const {
    // Compared exactly, without `reach`. Equal sizes also keep the index into `drawn` within range
    // below.
    if (from.position != drawn.from.position || from.rotation != drawn.from.rotation ||
        projection != drawn.projection || entries.size() != drawn.entries.size()) {
        return std::nullopt;
    }
    std::vector<size_t> moved;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &now = entries[i], &then = drawn.entries[i];
        if (!IsSame(now.caster, then.caster) || now.boneCount != then.boneCount ||
            now.copyCount != then.copyCount) {
            return std::nullopt;
        }
        for (size_t k = 0; k < now.PlacementCount(); ++k) {
            // One placement beyond `reach` is enough, and the break lists the caster once.
            if (now.caster.bounds.LargestShift(placements[now.firstPlacement + k],
                                               drawn.placements[then.firstPlacement + k]) > reach) {
                moved.push_back(i);
                break;
            }
        }
    }
    return moved;
}

Bounds ShadowCasters::BoundsOf(size_t caster) const {
    const Entry& entry = entries.at(caster);
    const Bounds& own = entry.caster.bounds;
    const Matrix4& toWorld = placements[entry.firstPlacement];
    const auto bones = std::span(placements).subspan(entry.firstPlacement + 1, entry.boneCount);
    const auto copies =
        std::span(placements).subspan(entry.firstPlacement + 1 + entry.boneCount, entry.copyCount);
    if (bones.empty() && copies.empty()) return own.Transformed(toWorld);
    Bounds bounds;
    // Bones already lead into the world, so the node's own matrix is left out here, while each
    // copy still needs it.
    for (const Matrix4& bone : bones) bounds.Enclose(own.Transformed(bone));
    for (const Matrix4& copy : copies) bounds.Enclose(own.Transformed(toWorld * copy));
    return bounds;
}

// Casters not named keep the placements they were drawn with, so slow drift adds up: at 0.4 of
// `reach` a frame, the third frame's 1.2 counts as moved.
void ShadowCasters::TakePlacements(const ShadowCasters& now, std::span<const size_t> casters) {
    for (const size_t caster : casters) {
        const Entry& entry = entries.at(caster);
        const auto first = now.placements.begin() +
                           static_cast<std::ptrdiff_t>(now.entries.at(caster).firstPlacement);
        std::copy(first, first + static_cast<std::ptrdiff_t>(entry.PlacementCount()),
                  placements.begin() + static_cast<std::ptrdiff_t>(entry.firstPlacement));
    }
}

}  // namespace quib
