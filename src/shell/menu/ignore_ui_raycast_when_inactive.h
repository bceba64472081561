/// Keeps its rectangle from taking touches unless its node is active in the scene.
#pragma once

#include "platform/ui/pointer.h"

namespace quib {

class IgnoreUiRaycastWhenInactive final : public Component, public HitFilter {
public:
    bool IsRaycastLocationValid(Vector2) const override { return GetNode().IsActiveInHierarchy(); }
};

}  // namespace quib
