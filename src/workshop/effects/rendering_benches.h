/// Two ways of drawing a tall stack of one thing, to compare what they cost.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace quib {

class RenderingBench : public Component {
public:
    Prefab objectTemplate;
    int objectsCount = 0;
    float rotationSpeed = 1;  ///< Degrees per frame.

protected:
    static Vector3 PlaceOf(int index) { return kUp * (0.01f * index); }
};

/// Each copy is a node of its own, and turns.
class RotateObjects : public RenderingBench {
public:
    void Start() override;
    void Update() override;

private:
    std::vector<Handle<Node>> objects;
};

/// One copy turns with this node, and its mesh is drawn again and again where the node began.
class RotateOneObjectDrawOthers : public RenderingBench {
public:
    void Start() override;
    void Update() override { GetNode().Rotate(kUp * rotationSpeed); }
};

}  // namespace quib
