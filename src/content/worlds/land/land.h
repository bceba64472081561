/// The shape of a world's ground, on a grid.
///
/// It is two layers. The swell is long and gentle, and is all that a trail follows, so trails are
/// always drivable and meet each other at the same height. The relief rises from it with the
/// distance from the nearest trail or clearing, so hills, cliffs and dunes stand between the
/// trails. Water lies at height 0, and draws the swell down towards it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/worlds/world_plan.h"
#include "platform/physics/collider.h"

namespace quib {

class Land {
public:
    static constexpr float kFineSpacing = 2;   ///< Of the ground that is driven on, m.
    static constexpr float kHomeRadius = 26;   ///< Of the level ground at the starting point, m.
    static constexpr float kMudInset = 0.06f;  ///< How far mud lies below its rim, m.

    /// What is known about one point of the grid, beside its height. Distances are to an edge.
    struct Site {
        float toTrail = kInfinity;
        float toClearing = kInfinity;  ///< To a trail, a feature or the home.
        float toWater = kInfinity;
        float worn = 0;  ///< 1 on the bare ground of a feature or the home.
        float muddy = 0;
    };

    const WorldPlan plan;

    /// A coarser grid gives the same land in less time, for pictures of it.
    explicit Land(WorldPlan plan, float spacing = kFineSpacing);

    /// The height of a trail or a clearing at this place. It needs no grid.
    static float LevelAt(const WorldPlan& plan, Vector2 place);
    /// The height beyond the grid.
    float FarHeightAt(Vector2 place) const;

    const std::shared_ptr<HeightGrid>& Grid() const { return grid; }
    int Side() const { return grid->side; }
    Vector2 PlaceOf(glm::ivec2 point) const {
        return Vector2(point) * grid->spacing - WorldPlan::kHalfSize;
    }
    glm::ivec2 PointNear(Vector2 place) const;
    /// Points beyond the grid count as its edge.
    float Height(glm::ivec2 point) const { return grid->heights[IndexOf(point)]; }
    Vector3 Normal(glm::ivec2 point, int step = 1) const;
    const Site& SiteOf(glm::ivec2 point) const { return sites.at(IndexOf(point)); }
    /// The sites take most of its memory, and are needed only while a world is being made.
    void ForgetSites() { sites = std::vector<Site>(); }

    /// Exactly on the triangles that are drawn and driven on.
    Vector3 GroundAt(Vector2 place) const {
        return {place.x, Interpolate(grid->heights, place), place.y};
    }
    Vector3 NormalAt(Vector2 place) const { return Normal(PointNear(place)); }
    const Site& SiteAt(Vector2 place) const { return SiteOf(PointNear(place)); }

    int IndexOf(glm::ivec2 point) const {
        point = glm::clamp(point, 0, grid->side - 1);
        return point.y * grid->side + point.x;
    }
    /// Visits the grid's points within `reach` of a box between two places.
    template <class Visitor>
    void VisitAround(Vector2 from, Vector2 to, float reach, Visitor visit) const {
        const glm::ivec2 min = PointNear(glm::min(from, to) - reach),
                         max = PointNear(glm::max(from, to) + reach);
        for (int z = min.y; z <= max.y; ++z) {
            for (int x = min.x; x <= max.x; ++x) visit(z * grid->side + x, PlaceOf({x, z}));
        }
    }
    /// Visits all points, on all cores.
    void VisitAll(const std::function<void(glm::ivec2)>& visit) const;

private:
    void MeasureDistances();
    void Measure(const Route& route, float reach, float Site::* distance);
    void Meander();
    /// Between the points of any field over the grid, as the ground's triangles do.
    float Interpolate(const std::vector<float>& values, Vector2 place) const;
    float HeightOf(Vector2 place, const Site& site) const;
    float ReliefAt(Vector2 place) const;
    void SoftenCliffs();
    void Flatten(Vector2 middle, float radius, float blend, float height);
    void Shape(const Feature& feature);

    std::shared_ptr<HeightGrid> grid;
    std::vector<Site> sites;
};

}  // namespace quib
