/// Plants and boulders. A plant is one metre high and stands on the origin; a boulder is about a
/// metre in radius around it.
#pragma once

#include "content/modeling/shape.h"
#include "content/worlds/world_plan.h"

namespace quib {

struct PlantShape {
    Shape near;
    Shape far;          ///< A few triangles; empty for a plant that is too small to see from afar.
    float trunkRadius;  ///< 0 for one that trucks drive through.
    float crownRadius;
};

PlantShape MakePlant(const PlantPlan& plan);
Shape MakeBoulder(int seed, Color color);

}  // namespace quib
