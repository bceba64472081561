#include "platform/render/detail_levels.h"

#include <bit>

#include <meshoptimizer.h>

namespace quib {
namespace {

constexpr float kFinestError = 0.0004f;  // Of the mesh's size; it doubles from level to level.
constexpr int kMaxLevels = 7;
constexpr int kFirstWeldedStep = 4;
constexpr float kMaxShareKept = 0.85f;  // A level that saves less is not worth its memory.
constexpr float kOutlineGrid = 0.05f;   // An outline has one vertex in each cube of this size.
constexpr float kJoinGrid = 1e-5f;      // Of the mesh's size: vertices closer than this are twins.

using Indices = std::span<const uint32_t>;

/// The mesh as the simplifier should see it, with each set of twins made one vertex. Modelling
/// leaves twins behind, along cuts and where pieces were joined, and the simplifier would take
/// each pair, and even a vertex that no triangle uses any more, for a seam that it must keep.
class Joined {
public:
    enum class Twins {
        Alike,  ///< In one place, with the same normal, uv, colour and bones.
        /// In one place with the same bones: this joins the faces of a faceted model. Each corner
        /// of a simplified triangle then takes the twin that faces most nearly as it does.
        InOnePlace,
    };

    Joined(const MeshData& mesh, float grid, Twins twins)
        : mesh(mesh), joinedOf(mesh.vertices.size()) {
        // Compared bit for bit, which also orders a NaN.
        using Key = std::array<uint32_t, 20>;
        const auto bits = [](float value) { return std::bit_cast<uint32_t>(value + 0.0f); };
        std::vector<std::pair<Key, uint32_t>> keyed;
        keyed.reserve(mesh.vertices.size());
        for (uint32_t index = 0; index < mesh.vertices.size(); ++index) {
            const Vertex& vertex = mesh.vertices[index];
            const Vector3 place = glm::round(vertex.position / grid) * grid;
            const Vector4 color = vertex.color.Rgba();
            const std::array values{place.x,         place.y,         place.z,     vertex.normal.x,
                                    vertex.normal.y, vertex.normal.z, vertex.uv.x, vertex.uv.y,
                                    color.r,         color.g,         color.b,     color.a};
            Key key{};
            std::ranges::transform(values, key.begin(), bits);
            if (twins == Twins::InOnePlace) std::fill(key.begin() + 3, key.end(), 0);
            if (index < mesh.skin.size()) {
                const BoneWeights& skin = mesh.skin[index];
                std::transform(&skin.bones.x, &skin.bones.x + 4, key.begin() + 12, bits);
                std::transform(&skin.weights.x, &skin.weights.x + 4, key.begin() + 16, bits);
            }
            keyed.emplace_back(key, index);
        }
        std::ranges::sort(keyed);
        for (auto first = keyed.begin(), end = first; first != keyed.end(); first = end) {
            // Adding zero has turned -0 into 0, which the simplifier would take for another place.
            places.push_back(glm::round(mesh.vertices[first->second].position / grid) * grid +
                             0.0f);
            firstTwin.push_back(static_cast<uint32_t>(twinsInOrder.size()));
            for (; end != keyed.end() && end->first == first->first; ++end) {
                joinedOf[end->second] = static_cast<uint32_t>(places.size() - 1);
                twinsInOrder.push_back(end->second);
            }
        }
        firstTwin.push_back(static_cast<uint32_t>(twinsInOrder.size()));
        if (twins == Twins::Alike) return;
        // Which way round the corners of a triangle run, seen from the side it faces.
        float facing = 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            facing += Dot(FaceOf(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]),
                          mesh.vertices[mesh.indices[i]].normal);
        }
        outwards = facing < 0 ? -1.0f : 1.0f;
    }

    /// Each index points to the first vertex of its twins.
    void Join(std::span<uint32_t> indices) const {
        for (uint32_t& index : indices) index = twinsInOrder[firstTwin[joinedOf[index]]];
    }

    /// Returns how many indices it wrote to `out`.
    size_t Simplify(uint32_t* out, Indices source, float error) const {
        std::vector<uint32_t> joined(source.size());
        std::ranges::transform(source, joined.begin(),
                               [&](uint32_t index) { return joinedOf[index]; });
        const size_t count = meshopt_simplify(out, joined.data(), joined.size(), &places.front().x,
                                              places.size(), sizeof(Vector3), 0, error, 0, nullptr);
        for (size_t first = 0; first < count; first += 3) {
            const Vector3 face =
                outwards * Normalize(Cross(places[out[first + 1]] - places[out[first]],
                                           places[out[first + 2]] - places[out[first]]));
            for (size_t corner = first; corner < first + 3; ++corner) {
                const auto twins = std::span(twinsInOrder)
                                       .subspan(firstTwin[out[corner]], firstTwin[out[corner] + 1] -
                                                                            firstTwin[out[corner]]);
                out[corner] = *std::ranges::max_element(twins, {}, [&](uint32_t twin) {
                    return Dot(mesh.vertices[twin].normal, face);
                });
            }
        }
        return count;
    }

private:
    Vector3 FaceOf(uint32_t a, uint32_t b, uint32_t c) const {
        const Vector3 at = mesh.vertices[a].position;
        return Cross(mesh.vertices[b].position - at, mesh.vertices[c].position - at);
    }

    const MeshData& mesh;
    std::vector<uint32_t> joinedOf;      ///< By vertex.
    std::vector<Vector3> places;         ///< By joined vertex.
    std::vector<uint32_t> firstTwin;     ///< By joined vertex, into `twinsInOrder`, and one more.
    std::vector<uint32_t> twinsInOrder;  ///< The vertices, each joined vertex's together.
    float outwards = 1;                  ///< The sign of the normal that the corners' order gives.
};

uint32_t IndexCount(const DetailLevel& level) {
    return level.partBorders.back() - level.partBorders.front();
}

/// Appends what `simplify` makes of each part of a level. That returns how many indices it wrote.
template <class Simplify>
DetailLevel Derive(std::vector<uint32_t>& indices, const DetailLevel& finer, Simplify simplify) {
    const std::vector<uint32_t>& borders = finer.partBorders;
    DetailLevel level{.partBorders = {static_cast<uint32_t>(indices.size())}};
    indices.resize(indices.size() + IndexCount(finer));
    for (size_t part = 0; part + 1 < borders.size(); ++part) {
        const Indices source(indices.data() + borders[part], indices.data() + borders[part + 1]);
        const uint32_t start = level.partBorders.back();
        level.partBorders.push_back(
            start + static_cast<uint32_t>(simplify(indices.data() + start, source)));
    }
    indices.resize(level.partBorders.back());
    return level;
}

/// Puts triangles that share vertices next to each other, so that fewer are placed twice.
void OrderForReuse(std::vector<uint32_t>& indices, const DetailLevel& level, size_t vertexCount) {
    const std::vector<uint32_t>& borders = level.partBorders;
    for (size_t part = 0; part + 1 < borders.size(); ++part) {
        uint32_t* first = indices.data() + borders[part];
        meshopt_optimizeVertexCache(first, first, borders[part + 1] - borders[part], vertexCount);
    }
}

}  // namespace

DetailLevel DetailLevel::Full(const MeshData& mesh) {
    DetailLevel full{.partBorders = {0}};
    std::ranges::copy(mesh.partStarts, std::back_inserter(full.partBorders));
    full.partBorders.push_back(static_cast<uint32_t>(mesh.indices.size()));
    return full;
}

DetailLevels DetailLevels::Of(const MeshData& mesh) {
    DetailLevels made{mesh.indices, {DetailLevel::Full(mesh)}};
    const bool isSound = std::ranges::all_of(
        mesh.indices, [&](uint32_t index) { return index < mesh.vertices.size(); });
    if (mesh.vertices.empty() || !isSound) {
        made.outline = made.levels.front();
        return made;
    }
    const float* positions = &mesh.vertices.front().position.x;
    const size_t vertexCount = mesh.vertices.size();
    const float size = meshopt_simplifyScale(positions, vertexCount, sizeof(Vertex));
    const Joined alike(mesh, kJoinGrid * size, Joined::Twins::Alike);
    // Faceted models are all seams, and what these join is what a coarse level may lose.
    const Joined inOnePlace(mesh, kJoinGrid * size, Joined::Twins::InOnePlace);
    // Drawn alike, but a twin already placed is not placed again.
    alike.Join(made.indices);

    made.outline = Derive(made.indices, made.levels.front(), [&](uint32_t* out, Indices part) {
        return meshopt_simplifySloppy(out, part.data(), part.size(), positions, vertexCount,
                                      sizeof(Vertex), 0, kOutlineGrid / size, nullptr);
    });
    made.outline.error = kOutlineGrid / 2;

    for (int step = 0; step < kMaxLevels; ++step) {
        const float error = kFinestError * (1 << step);
        DetailLevel level =
            Derive(made.indices, made.levels.back(), [&](uint32_t* out, Indices part) {
                const size_t count = alike.Simplify(out, part, error);
                if (step < kFirstWeldedStep || count <= kMaxShareKept * part.size()) return count;
                const size_t welded = inOnePlace.Simplify(out, part, error);
                if (welded <= kMaxShareKept * part.size()) return welded;
                return meshopt_simplifySloppy(out, part.data(), part.size(), positions, vertexCount,
                                              sizeof(Vertex), 0, error, nullptr);
            });
        level.error = error * size;
        if (IndexCount(level) <= kMaxShareKept * IndexCount(made.levels.back())) {
            made.levels.push_back(std::move(level));
        } else {
            made.indices.resize(level.partBorders.front());
        }
    }
    for (const DetailLevel& level : made.levels) OrderForReuse(made.indices, level, vertexCount);
    return made;
}

}  // namespace quib
