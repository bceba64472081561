/// An engine's torque and power over its speed, drawn into a texture for the tuning window.
#pragma once

#include "platform/render/texture.h"

namespace quib {

class Drivetrain;

class TorqueGraph {
public:
    TorqueGraph();

    /// The graph and its legend, inside a debug window.
    void Show(const Drivetrain& engine);

private:
    Texture grid;
};

}  // namespace quib
