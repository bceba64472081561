/// The flags that line the first leg of a course, in another order each time. Its node is off
/// between runs.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace quib {

class StartFlags final : public Component {
public:
    /// One design, for either side of the course.
    struct FlagPair {
        Handle<Node> left;
        Handle<Node> right;
    };

    float startingDistance = 8;    ///< From the start gate to the first row, m.
    float distanceInBetween = 6;   ///< From row to row, m.
    float startingWidth = 7;       ///< From the middle to a flag of the first row, m.
    float increasingWidth = 0.3f;  ///< What each further row adds to that, m.
    float flagAngle = 0;           ///< The yaw of a flag on the left, degrees.
    std::vector<FlagPair> flagPairs;
    LayerMask mask = MaskOf(Layer::Default, Layer::Ground);  ///< What they stand on.
    bool placeNow = false;  ///< Set it to have them placed again at the same gates.

    void PlaceFlags(Node& startGate, Node& nextGate);
    void TurnOff() { GetNode().SetActive(false); }

    void Update() override;

private:
    void PlaceFlag(Node& flag, bool isRight, int row) const;

    Handle<Node> start;
    Handle<Node> next;
};

}  // namespace quib
