/// What the sun's shadow map is drawn from: the view from the sun and, for each thing that casts,
/// the device's copy of its mesh, the part, how coarse it may be and where it stands. A map drawn
/// from one record still serves for the next as long as the view and the casters are the same and
/// none of them has moved further than a small share of a texel; where some have, only the part of
/// the map that they leave and enter need be drawn again. A parked truck that settles by a hair in
/// each frame then leaves the map as it is, and a waving flag makes only its own corner of it new.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render.h"

namespace quib {

class ShadowCasters {
public:
    /// One thing drawn into the map.
    struct Caster {
        uint64_t meshRevision = 0;  ///< The device's, which tells the meshes apart as well.
        size_t part = 0;
        float unseenError = 0;  ///< m; it decides the detail level, with the next two.
        float errorPerMetre = 0;
        float maxDistance = 0;  ///< m.
        Bounds bounds;          ///< The mesh's own, which its placements move.
    };

    void Clear();
    void SetView(const Viewpoint& from, const Matrix4& projection);
    /// `bones` are in the world, and `copies` in the frame of `toWorld`.
    void Add(const Caster& caster, const Matrix4& toWorld, std::span<const Matrix4> bones,
             std::span<const Matrix4> copies);

    /// The casters, by their place in the record, that stand further than `reach` from where they
    /// stood in `drawn`, m. None when all are where the map shows them, and nothing when the map
    /// shows other casters or another view.
    std::optional<std::vector<size_t>> MovedSince(const ShadowCasters& drawn, float reach) const;
    /// Where one caster stands, in the world.
    Bounds BoundsOf(size_t caster) const;
    /// Takes over from a record of the same casters where these stand, once the map has them there.
    void TakePlacements(const ShadowCasters& now, std::span<const size_t> casters);

private:
    struct Entry {
        Caster caster;
        size_t firstPlacement = 0;  ///< The node's, followed by its bones and then its copies.
        size_t boneCount = 0;
        size_t copyCount = 0;
        size_t PlacementCount() const { return 1 + boneCount + copyCount; }
    };

    Viewpoint from;
    Matrix4 projection{1};
    std::vector<Entry> entries;
    std::vector<Matrix4> placements;
};

}  // namespace quib
