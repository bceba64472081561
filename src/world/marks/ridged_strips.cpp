/*
 * Keeps the ring of sections and turns those with a predecessor into pieces of one shared mesh. A
 * derived class checks the last slot, begins a section, sets its direction and edges, roughens it,
 * writes the piece from the profiles of both ends, and finishes the section. The order matters,
 * because these steps work on the slot `markIndex`, which moves on only at the end. The ring has
 * no slots until `DeleteMudMarks` has run, which `ShowOn` sees to.
 */
#include "world/marks/ridged_strips.h"

#include "platform/scene.h"

namespace quib {
namespace {

// Two ends of six points each.
constexpr int kVerticesPerSlot = 12;
// Five quads between the six points, each of two triangles.
constexpr int kIndicesPerSlot = 30;
constexpr float kLipDepth = 0.1f;  // The lips tuck this far under the surface, m.

}  // namespace

void RidgedStrips::ShowOn(Node& node) {
    auto& renderer = node.GetOrAddComponent<MeshRenderer>();
    renderer.mesh = marksMesh;
    renderer.materials = {skidmarksMaterial};
    renderer.castsShadows = false;
    marksMesh->FixBounds(bounds);
    DeleteMudMarks();
}

void RidgedStrips::DeleteMudMarks() {
    skidmarks.assign(MAX_MARKS, {});
    markIndex = firstSlot % MAX_MARKS;
    MeshData& data = marksMesh->Edit();
    data.vertices.clear();
    data.indices.clear();
    data.vertices.reserve(skidmarks.size() * kVerticesPerSlot);
    data.indices.reserve(skidmarks.size() * kIndicesPerSlot);
}

int RidgedStrips::StillOwned(int lastIndex, int source) const {
    // The slot about to be written cannot be its own predecessor, even if it still holds this
    // strip's section.
    if (lastIndex == kNoSection || lastIndex == markIndex) return kNoSection;
    const MarkSection& last = skidmarks.at(lastIndex);
    return last.isWritten && last.source == source ? lastIndex : kNoSection;
}

bool RidgedStrips::IsTooNear(Vector3 position, int lastIndex) const {
    return lastIndex != kNoSection &&
           SqrLength(position - skidmarks[lastIndex].Pos) < Square(MIN_DISTANCE);
}

RidgedStrips::MarkSection& RidgedStrips::BeginSection(Vector3 position, Vector3 normal,
                                                      float intensity, int lastIndex) {
    // Replaces the whole slot, so no edges or strays are left over from its former section. The
    // byte truncates: an intensity of 0.5 becomes 127.
    return skidmarks.at(markIndex) = {.Pos = position + normal * GROUND_OFFSET,
                                      .Normal = normal,
                                      .Intensity = static_cast<uint8_t>(Clamp01(intensity) * 255),
                                      .LastIndex = lastIndex,
                                      .isWritten = true};
}

void RidgedStrips::PlaceEdges(MarkSection& section, Vector3 middle) const {
    // `Right` need not be of unit length; only its direction counts here.
    const Vector3 half = Normalize(section.Right) * (MARK_WIDTH / 2);
    section.Posl = middle + half;
    section.Posr = middle - half;
}

// Strays are drawn once and stored, so a later `CrossSection` of the same section fits the piece
// already in the mesh.
void RidgedStrips::Roughen(MarkSection& section) {
    for (int point = 0; point < kPoints; ++point) {
        section.sideways[point] = random.Range(1, 5);
        section.upwards[point] = random.Range(1, 5);
    }
}

RidgedStrips::Profile RidgedStrips::CrossSection(const MarkSection& section, Vector3 offset,
                                                 float crestRise, float lipReach) const {
    struct Point {
        float out, outVariation, up, upVariation;
    };
    const std::array<Point, kPoints / 2> lipToFloor = {{
        {outerBaseWidth + lipReach, outerWidthVariation, -kLipDepth, 0},
        {addToTireWidth, ridgeWidthVariation, ridgeBaseHeight + crestRise, ridgeHeightVariation},
        {-innerWidth, innerWidthVariation, 0, innerHeightVariation},
    }};
    Profile profile;
    for (int i = 0; i < kPoints; ++i) {
        const bool isLeft = i < kPoints / 2;
        // Points 3 to 5 mirror 2 to 0. With the defaults, a unit `Right` and no extra rise or
        // reach, the left lip lies 0.175 + 0.7 = 0.875 m from the middle and 0.1 m down, and the
        // left floor point 0.075 m from the middle.
        const Point& point = lipToFloor[isLeft ? i : kPoints - 1 - i];
        const float out = point.out - section.sideways[i] * point.outVariation;
        const float up = point.up + section.upwards[i] * point.upVariation;
        profile[i] = (isLeft ? section.Posl : section.Posr) + offset + section.Normal * up +
                     section.Right * (isLeft ? out : -out);
    }
    return profile;
}

Vertex* RidgedStrips::EditEnd(int slot, End end) {
    // The finish of slot 3 begins at 3 * 12 + 6 = 42. The pointer holds only until the vertices
    // are resized.
    return &marksMesh->Edit().vertices[slot * kVerticesPerSlot + (end == End::Start ? 0 : kPoints)];
}

void RidgedStrips::MoveEnd(int slot, End end, const Profile& profile) {
    Vertex* vertices = EditEnd(slot, end);
    for (int i = 0; i < kPoints; ++i) vertices[i].position = profile[i];
}

void RidgedStrips::WritePiece(const Profile& start, const Profile& finish) {
    // The mesh grows with the first round of the ring, so that unused slots are not drawn.
    MeshData& data = marksMesh->Edit();
    // Writing slot 9 first gives 10 slots. The skipped ones get zero indices, so their triangles
    // have no area.
    const size_t slots = std::max<size_t>(data.vertices.size() / kVerticesPerSlot, markIndex + 1);
    data.vertices.resize(slots * kVerticesPerSlot);
    data.indices.resize(slots * kIndicesPerSlot);

    const auto writeEnd = [this](End end, const MarkSection& section, const Profile& profile) {
        const Vector3 x = section.Right, n = section.Normal;
        const Profile normals = {x, x + n, -x, x, -x + n, -x};
        Vertex* vertices = EditEnd(markIndex, end);
        for (int i = 0; i < kPoints; ++i) {
            vertices[i] = {profile[i],
                           normals[i],
                           {i / (kPoints - 1.0f), end == End::Start ? 0 : 1},
                           Color::Hex(0x010101, section.Intensity / 255.0f)};
        }
    };
    const MarkSection& section = skidmarks[markIndex];
    // The section must have a predecessor, as `LastIndex` is used as a subscript here.
    writeEnd(End::Start, skidmarks[section.LastIndex], start);
    writeEnd(End::Finish, section, finish);

    auto index = data.indices.begin() + markIndex * kIndicesPerSlot;
    for (int quad = 0; quad < kPoints - 1; ++quad) {
        // The finish's points come six after the start's: quad 1 of slot 2 gives 25, 31, 26 and
        // 31, 32, 26.
        for (const int corner : {0, kPoints, 1, kPoints, kPoints + 1, 1}) {
            *index++ = markIndex * kVerticesPerSlot + quad + corner;
        }
    }
}

int RidgedStrips::FinishSection() {
    return std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
}

}  // namespace quib
