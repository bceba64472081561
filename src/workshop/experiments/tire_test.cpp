/*
 * Casts rays from the node until one hits, and draws those that it tried. RayDirection turns a
 * pair of indices into a ray; Update casts them in order and fills the two lines that Start has to
 * add first, one for the rays and one for the hit. A scan that hits nothing leaves the hit line
 * empty and the last radial index as it was.
 */
#include "workshop/experiments/tire_test.h"

#include "platform/physics.h"
#include "platform/render.h"

namespace quib {
namespace {

constexpr float kReach = 100;

LineRenderer& AddLine(Node& node, Color color, float width) {
    LineRenderer& line = node.AddComponent<LineRenderer>();
    line.materials = {Material::Make("unlit")};
    line.GetMaterial().isTwoSided = true;
    line.color = color;
    line.width = width;
    return line;
}

}  // namespace

void TireTest::Start() {
    axleAxis = GetNode().Right();
    rays = AddLine(GetNode(), kWhite, 0.03f);
    hitLine = AddLine(GetNode(), Color::Hex(0xff2a1f), 0.06f);
}

Vector3 TireTest::RayDirection(int lateral, int radial) const {
    // With 8 rays the step is 45 degrees, and radial 0 points down the node. By default a shoulder
    // ray is 0.9 of the tread ray plus or minus 0.25 along the axle.
    const Vector3 tread = AngleAxis(360.0f / numberOfRaycastsRadial * radial, axleAxis) *
                          -GetNode().Up() * tireHeight;
    if (lateral != 1 && lateral != 2) return tread;
    return tread * (1 - sidewallStartHeight) + axleAxis * tireWidth * (lateral == 1 ? 0.5f : -0.5f);
}

void TireTest::Update() {
    const Vector3 origin = GetNode().LocalPosition();
    rays->points.clear();
    hitLine->points.clear();
    for (int lateral = 0; lateral < numberOfRaycastsLateral; ++lateral) {
        for (int radial = 0; radial < numberOfRaycastsRadial; ++radial) {
            const Vector3 direction = RayDirection(lateral, radial);
            // The tip twice, so that the ribbon has a width where it turns back.
            rays->points.insert(rays->points.end(),
                                {origin, origin + direction, origin + direction, origin});
            // The direction is normalized, so a ray feels as far as kReach, however short it is
            // drawn.
            if (const auto hit = Physics::Raycast(origin, Normalize(direction), kReach)) {
                hitLine->points = {origin, hit->point};
                lastDirectionIndexRadialHit = radial;
                swapIndex = -swapIndex;
                return;
            }
        }
    }
}

}  // namespace quib
