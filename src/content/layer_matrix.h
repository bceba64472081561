#pragma once

namespace quib {

/// Tells the physics which layers touch which.
void SetLayerMatrix();

}  // namespace quib
