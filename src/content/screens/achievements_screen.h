#pragma once

#include "platform/scene/node.h"

namespace quib {

/// The dialog that the trophy buttons open.
void AddAchievementsScreen(Node& overlay);

}  // namespace quib
