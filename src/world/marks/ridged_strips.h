/// What ruts and wakes have in common: strips with a trough between two ridges, all in one mesh.
///
/// A strip is a chain of sections. They live in a ring of slots, so the oldest make way for the
/// newest. Each slot owns the piece of the mesh that joins its section to the one before, and the
/// mesh is in world space.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/random.h"
#include "platform/render/renderer.h"

namespace quib {

class RidgedStrips {
public:
    /// In place of a slot: the strip has ended, or has not begun.
    static constexpr int kNoSection = -1;

    std::shared_ptr<Material> skidmarksMaterial;
    int MAX_MARKS = 1024;            ///< Slots in the ring.
    float MARK_WIDTH = 0.35f;        ///< Between a section's edge points, m.
    float GROUND_OFFSET = 0.02f;     ///< A section floats this far above the surface, m.
    float MIN_DISTANCE = 1;          ///< Between the sections of a strip, m.
    float addToTireWidth = 0;        ///< From the edge points out to the crests, m.
    float ridgeBaseHeight = 0.1f;    ///< Of the crests above the edge points, m.
    float outerBaseWidth = 0.7f;     ///< From the edge points out to the lips, m.
    float innerWidth = 0.1f;         ///< From the edge points in to the trough's floor, m.
    float ridgeHeightVariation = 0;  ///< Each section strays by one to five times these, m.
    float ridgeWidthVariation = 0;
    float outerWidthVariation = 0;
    float innerWidthVariation = 0;
    float innerHeightVariation = 0;
    Bounds bounds = Bounds::Around(kZero, Vector3(10000));  ///< Every place that a strip can be.

    /// Forgets every strip. One that is fed again starts anew.
    void DeleteMudMarks();

protected:
    /// From the left lip over the crest, the floor and the other crest to the right lip.
    static constexpr int kPoints = 6;
    using Profile = std::array<Vector3, kPoints>;

    struct MarkSection {
        Vector3 Pos;
        Vector3 Normal;
        Vector3 Posl;  ///< The left edge point.
        Vector3 Posr;
        Vector3 Right;  ///< Across the strip, towards `Posl`.
        Vector3 Forward;
        float fluidDepth = 0;  ///< m.
        uint8_t Intensity = 0;
        int LastIndex = kNoSection;  ///< The slot of the section before.
        int source = 0;              ///< Which of the feeders left it.
        bool isWritten = false;
        std::array<float, kPoints> sideways{};  ///< How far each point strays, in variations.
        std::array<float, kPoints> upwards{};

        bool StartsStrip() const { return LastIndex == kNoSection; }
    };
    enum class End { Start, Finish };

    explicit RidgedStrips(int firstSlot) : firstSlot(firstSlot) {}

    void ShowOn(Node& node);
    /// `lastIndex`, unless its slot has been cleared or given to another source since.
    int StillOwned(int lastIndex, int source) const;
    bool IsTooNear(Vector3 position, int lastIndex) const;
    /// Fills the slot `markIndex` with a section that has no width yet.
    MarkSection& BeginSection(Vector3 position, Vector3 normal, float intensity, int lastIndex);
    void PlaceEdges(MarkSection& section, Vector3 middle) const;
    void Roughen(MarkSection& section);
    /// The crests rise by `crestRise`, and the lips move out by `lipReach`.
    Profile CrossSection(const MarkSection& section, Vector3 offset, float crestRise,
                         float lipReach) const;
    void MoveEnd(int slot, End end, const Profile& profile);
    /// Makes the piece of the slot `markIndex`.
    void WritePiece(const Profile& start, const Profile& finish);
    /// Moves `markIndex` on, and returns the slot that it leaves.
    int FinishSection();

    std::vector<MarkSection> skidmarks;
    int markIndex = 0;  ///< The slot that is written next.

private:
    Vertex* EditEnd(int slot, End end);

    int firstSlot;
    std::shared_ptr<Mesh> marksMesh = std::make_shared<Mesh>();
    Random random{1};
};

}  // namespace quib
