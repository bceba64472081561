/*
 * Interpolates between keys that are sorted by time, each with a slope for the side before it and
 * one for the side after. Keys enter through AddKey, which keeps their times ordered and unique,
 * as the binary search in Evaluate requires.
 */
#include "platform/curve.h"

namespace quib {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(const std::vector<Vector2>& points) {
    Curve curve;
    for (const Vector2 point : points) curve.AddKey({point.x, point.y});
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key &from = curve.keys[i - 1], &to = curve.keys[i];
        from.outSlope = to.inSlope = Slope(from, to);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vector2>& points) {
    Curve curve = Linear(points);
    curve.SmoothSlopes();
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is never zero. Outside
    // the keys the end values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = *std::prev(next), &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Together with the smooth step this is a cubic Hermite curve. From 0 to 1 over one second
    // with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = span * t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t);
    return SmoothStep(from.value, to.value, t) + bend;
}

void Curve::AddKey(Key key) {
    const auto at = std::ranges::lower_bound(keys, key.time, {}, &Key::time);
    if (at != keys.end() && at->time == key.time) {
        *at = key;
    } else {
        keys.insert(at, key);
    }
}

void Curve::RemoveKey(int index) {
    if (index >= 0 && index < std::ssize(keys)) keys.erase(keys.begin() + index);
}

void Curve::SmoothSlopes() {
    for (size_t i = 0; i < keys.size(); ++i) {
        // An end key stands in for its missing neighbour, which makes its slope one-sided; a lone
        // key gets 0.
        const Key& before = keys[i > 0 ? i - 1 : i];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        keys[i].inSlope = keys[i].outSlope = Slope(before, after);
    }
}

}  // namespace quib
