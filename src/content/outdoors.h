/// The sun and the sky, for any scene that is out of doors.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace quib {

inline constexpr float kSunElevation = 38;  ///< Degrees.

/// `cloudiness` runs from 0, clear, to 1.
std::shared_ptr<Material> MakeSky(Color zenith, float cloudiness);

/// The sun, under a node whose yaw is the direction in which it shines.
Node& AddSun(Node& scene);

/// A sun and a fair sky, for scenes that have no world to bring their own.
void AddDaylight(Node& scene);

}  // namespace quib
