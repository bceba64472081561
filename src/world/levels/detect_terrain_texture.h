/// What a world's ground is made of, by place, and a probe that reads it under a node.
///
/// The map has one texel for each point of the ground's grid and four weights in it, one for each
/// of the ground's textures, which add up to one: the world's open ground, the trail, rock and mud,
/// in red, green, blue and alpha.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace quib {

/// The texture weights of a world's ground. One lies on the world's land.
class TerrainTextures : public Component {
public:
    enum Layer { OpenGround, Trail, Rock, Mud };

    std::shared_ptr<const Image> splatmap;
    Rect area;  ///< What the map covers, seen from above: x and z, m.

    /// The four weights at a place; beyond the map those of its edge.
    Vector4 WeightsAt(Vector3 place) const;
};

/// Reads how much of each of the terrain's four textures lies under its node, in each frame.
/// Without a terrain it takes that of the world it is in, so that it can ride a truck from world
/// to world.
class DetectTerrainTexture : public Component {
public:
    Handle<TerrainTextures> terrain;
    Vector4 textureLevels;  ///< The first four textures' weights, 0..1.

    void Update() override;
};

}  // namespace quib
