/// A smooth function through keys: a cubic between each two, level before the first and after the
/// last.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/maths.h"

namespace quib {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// Straight lines between (time, value) points.
    static Curve Linear(const std::vector<Vector2>& points);
    /// Rounds the corners between (time, value) points.
    static Curve Smooth(const std::vector<Vector2>& points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Replaces a key at the same time.
    void AddKey(Key key);
    void RemoveKey(int index);
    /// Gives every key the slope from its one neighbour to the other.
    void SmoothSlopes();
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;  ///< By rising time.
};

}  // namespace quib
