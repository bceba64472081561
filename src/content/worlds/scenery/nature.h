/// Decides where plants and boulders stand. Trails and clearings stay free of them, but for the
/// rocks of a crawl.
#pragma once

#include <memory>
#include <vector>

#include "content/worlds/land/land.h"
#include "platform/render/mesh.h"

namespace quib {

/// A kind of plant or boulder, shared by all that stand in a world.
struct Species {
    std::shared_ptr<Mesh> mesh;
    MeshData far;                               ///< Empty for what is not seen from afar.
    std::shared_ptr<const CollisionMesh> hull;  ///< None for what trucks drive through.
    Bounds crown;  ///< Of a tree, at size 1, what the winch's aim may point at; empty for others.
    bool isRock = false;
    float shadeRadius = 0;  ///< At size 1.
};

struct Specimen {
    size_t species;
    Vector3 position;
    Quaternion rotation;
    float size;
};

class Nature {
public:
    std::vector<Species> species;

    explicit Nature(const Land& land);

    /// What stands in this square. The same square always gives the same.
    std::vector<Specimen> Scatter(Rect area) const;

private:
    void ScatterCrawl(const Feature& crawl, Rect area, std::vector<Specimen>& specimens) const;

    const Land& land;
};

}  // namespace quib
