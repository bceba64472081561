/// What of a view can be kept from one frame to the next. A garage or a menu looks at the same
/// things from the same place for seconds on end, and a software device spends most of its frame
/// placing their triangles again. So each thing drawn gets a print of all that its pixels depend
/// on: the mesh's upload, its placements, its material's values and the level it is drawn at. Once
/// the view and the prints of some solid things have stood for a frame, those things are drawn
/// once into a picture with its depth; from then on each frame copies that picture and draws only
/// what moves or changes with time over it, until something in the picture changes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/maths.h"

namespace quib {

/// Sums up a run of values into 64 bits; equal runs give equal prints.
class Print {
public:
    template <class T>
    Print& Add(const T& value) {
        // Numbers and addresses, or vectors and matrices of numbers, with no gaps between.
        static_assert(std::is_standard_layout_v<T>);
        return AddBytes(&value, sizeof(T));
    }
    Print& Add(std::string_view text) { return AddBytes(text.data(), text.size()); }
    template <class T>
    Print& AddAll(std::span<const T> values) {
        return AddBytes(values.data(), values.size_bytes());
    }
    uint64_t Value() const { return value; }

private:
    Print& AddBytes(const void* bytes, size_t count);

    uint64_t value = 0xcbf29ce484222325;
};

class StillParts {
public:
    /// One thing drawn in a frame: `key` tells it from the others across frames, and `print` sums
    /// up what it looks like, but for where it stands. `mayBeKept` when nothing about it changes
    /// with the clock alone.
    struct Thing {
        uint64_t key = 0;
        uint64_t print = 0;
        bool mayBeKept = false;
        std::span<const Matrix4> placements;  ///< Of its mesh in the world, one for each copy.
        Bounds bounds;                        ///< Of its mesh, which the placements move.
        float reach = 0;  ///< How far any of it may move with the picture still true to it, m.
    };
    enum class Use {
        DrawAll,  ///< No picture: draw everything.
        Renew,    ///< Draw those in the picture into it first, then copy it and draw the rest.
        Keep,     ///< Copy the picture and draw the rest.
    };
    struct Plan {
        Use use = Use::DrawAll;
        std::vector<bool> isInPicture;  ///< For each thing, in the order given.
    };

    /// A thing left out of the picture that has stood still for this many frames has settled, and
    /// joins it when it is drawn again.
    static constexpr int kSettledFrames = 8;
    /// A picture is drawn again for what has settled once it has served this many frames, as
    /// things that come to rest one after another would otherwise have it drawn for each.
    static constexpr int kGrowFrames = 30;

    /// Decides for this frame. `view` sums up the viewpoint and all that every thing shares.
    Plan Decide(uint64_t view, std::span<const Thing> things);
    /// Whether the view is the one of the frame before. When it is not, nothing can be kept, and
    /// it is noted in place of a decision, which spares summing up the things of a moving view.
    bool IsStillView(uint64_t view);

private:
    /// What was drawn of one thing, in a picture or in a frame.
    struct Seen {
        uint64_t print = 0;
        int stillFrames = 0;        ///< Since it last moved or changed.
        size_t firstPlacement = 0;  ///< In the record's placements.
        size_t placementCount = 0;
    };
    /// The things of a picture or of a frame, by key.
    struct Record {
        uint64_t view = 0;
        std::unordered_map<uint64_t, Seen> things;
        std::vector<Matrix4> placements;

        void Clear(uint64_t newView);
        void Add(const Thing& thing, int stillFrames);
        /// Of the thing as recorded, when it looks and stands as it did then.
        const Seen* Unchanged(const Thing& thing) const;
    };

    /// For each thing, the frames since it last moved or changed, counting this one.
    std::vector<int> StillFramesOf(uint64_t view, std::span<const Thing> things) const;
    /// Whether the picture serves this frame; if so, marks its things.
    bool IsHeldServing(uint64_t view, std::span<const Thing> things,
                       std::span<const int> stillFrames, std::vector<bool>& isInPicture) const;
    /// Makes the picture anew, and returns which things are in it.
    std::vector<bool> Redraw(uint64_t view, std::span<const Thing> things,
                             std::span<const int> stillFrames);
    /// Notes this frame's things for the next.
    void Remember(uint64_t view, std::span<const Thing> things, std::span<const int> stillFrames);

    Record held;         ///< The picture's.
    Record last;         ///< The frame before's.
    int pictureAge = 0;  ///< The frames it has served since it was drawn.
};

}  // namespace quib
