/// What people have left in a world: the home at the starting point, and the things to play with.
#pragma once

#include "content/worlds/land/land.h"
#include "platform/scene/node.h"

namespace quib {

class SetupLevel;

/// The yard, and what the set-up shows only in the garage or only while driving.
void AddHomeBase(Node& scene, const Land& land, SetupLevel& setup);

/// Whatever a feature needs beside its shape in the land.
void AddFeatureProps(Node& parent, const Land& land, const Feature& feature);

void BuildBall(Node& node, bool isShared);

}  // namespace quib
