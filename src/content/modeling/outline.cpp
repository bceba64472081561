/*
 * Makes and reshapes the 2D outlines and 3D paths from which models are built. Outlines are closed
 * loops without a repeated last point, so neighbours are found with indices that wrap around.
 * SignedArea tells which way a loop runs, and Inset and Triangulate use its sign to work for both
 * directions. HeightAt instead reads its points as an open line.
 */
#include "content/modeling/outline.h"

#include <numeric>

namespace quib {
namespace {

// Positive when b lies counterclockwise from a, and twice the area of the triangle that the two
// span with the origin.
float Wedge(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Replaces each corner by a quadratic curve that starts and ends on its two edges and has the
// corner as its control point. That gives steps + 1 points for each corner, and steps must be at
// least 1 because it divides. The ends of an open line stay as they are.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float reach, int steps,
                                Ends ends) {
    const size_t count = points.size();
    const auto isEnd = [&](size_t i) { return ends == Ends::Open && (i == 0 || i == count - 1); };
    std::vector<Point> rounded;
    for (size_t i = 0; i < count; ++i) {
        const Point corner = points[i];
        if (isEnd(i)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](size_t other) {
            // Two rounded corners share an edge, so each takes less than half and their curves
            // cannot overlap. An open end needs no curve, which leaves nearly the whole edge. On
            // an edge of length 1, a reach of 0.8 is cut to 0.49 between two corners but fits
            // beside an end.
            const float room = Distance(corner, points[other]) * (isEnd(other) ? 0.95f : 0.49f);
            return MoveTowards(corner, points[other], std::min(reach, room));
        };
        const Point from = towards((i + count - 1) % count), to = towards((i + 1) % count);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

}  // namespace

// The two coordinates left over take the point. For X the point's x becomes z, while y stays
// upright.
Vector3 Lift(Vector2 point, Axis axis, float depth) {
    if (axis == Axis::X) return {depth, point.y, point.x};
    return axis == Axis::Y ? Vector3(point.x, depth, point.y) : Vector3(point, depth);
}

Path Lift(const Outline& outline, Axis axis, float depth) {
    Path path;
    for (const Vector2 point : outline) path.push_back(Lift(point, axis, depth));
    return path;
}

Outline Rectangle(Vector2 min, Vector2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

Outline Circle(Vector2 center, float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        circle.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return circle;
}

Outline Rounded(const Outline& outline, float reach, int steps, Ends ends) {
    return RoundCorners(outline, reach, steps, ends);
}

Path Rounded(const Path& path, float reach, int steps, Ends ends) {
    return RoundCorners(path, reach, steps, ends);
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.25f;
    const size_t count = outline.size();
    // The inside of a counterclockwise loop is on its left. The sign flips the shift for a
    // clockwise one, so a positive distance shrinks both and a negative one grows them.
    const float toLeft = distance * Sign(SignedArea(outline));
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 in = Normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vector2 out = Normalize(outline[(i + 1) % count] - outline[i]);
        // Moves both adjoining edges by the full distance. At a right angle from (1, 0) to (0, 1)
        // this is (1, 1), which turned left gives (-1, 1), one unit in from each edge. At a sharp
        // spike the divisor nears 0, and the lower bound keeps the corner from shooting far away.
        const Vector2 mitre = (in + out) / std::max(1 + Dot(in, out), kSharpestMitre);
        inset.push_back(outline[i] + Vector2(-mitre.y, mitre.x) * toLeft);
    }
    return inset;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        twice += Wedge(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
    const float sense = Sign(SignedArea(outline));
    const auto isLeftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
        // Multiplying by the sense makes the test work for either direction. Points exactly on the
        // line count as left, so a point on a candidate's border also blocks it.
        return sense * Wedge(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
    };
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Cuts off corners that hold no other point. After a whole round without one, any corner will
    // do.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                       c = left[(at + 1) % left.size()];
        const bool isEar = isLeftOf(a, b, c) && std::ranges::none_of(left, [&](uint32_t p) {
                               return p != a && p != b && p != c && isLeftOf(a, b, p) &&
                                      isLeftOf(b, c, p) && isLeftOf(c, a, p);
                           });
        // The forced cut guarantees an end even for an outline that crosses itself. After a cut
        // the index stays put and so already names the next corner.
        if (isEar || ++misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

// The line must not be empty and must be sorted by x. Beyond either end the height of that end
// holds. Between (0, 1) and (2, 3), an x of 1 gives 2. The search finds the first point strictly
// beyond x, so the two points used never share an x, and at a vertical step the later point
// counts.
float HeightAt(const Outline& line, float x) {
    const auto after = std::ranges::upper_bound(line, x, {}, [](Vector2 point) { return point.x; });
    if (after == line.begin()) return line.front().y;
    if (after == line.end()) return line.back().y;
    return Lerp(after[-1].y, after->y, InverseLerp(after[-1].x, after->x, x));
}

}  // namespace quib
