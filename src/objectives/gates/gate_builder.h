/// Stretches the two trigger surfaces of a gate between its posts when it starts, and then goes.
#pragma once

#include "objectives/gates/gate_trigger.h"
#include "platform/render/mesh.h"

namespace quib {

class GateBuilder final : public Component {
public:
    void BuildGate() const;
    /// In the frame of that side's trigger node.
    MeshData CreateGateMesh(GateSide side) const;

    void Start() override;
};

}  // namespace quib
