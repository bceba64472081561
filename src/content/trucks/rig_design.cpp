/*
 * Fills a RigDesign from descriptions. Standard applies rig.json to a blank design; Read starts
 * from that result, scales some figures to the truck's mass and then applies the truck's own
 * changes with the same Apply. This layering works because a member that a description lacks
 * leaves the design's value as it was. The stock figures at the end are derived on demand from the
 * finished design.
 */
#include "content/trucks/rig_design.h"

#include "platform/physics.h"
#include "truck/wheel_model.h"

namespace quib {
namespace {

RigDesign::Hull ReadHull(const Description& hull) {
    return {hull.Get<float>("width"), hull.List<Vector2>("profile")};
}

// The values follow the declaration order of RigDesign::Suspension. Spring and damper share a
// type, as do lifts and widths, so swapping either pair would still compile.
RigDesign::Suspension ReadSuspension(const Description& type) {
    return {type.Get("independent", false), type.Get<float>("travel"),
            type.Get("articulation", 0.0f), type.Get<Vector2>("spring"),
            type.Get<Vector2>("damper"),    type.List<int>("lifts"),
            type.List<int>("widths")};
}

MyPhysicMaterial ReadSurface(const Description& surface) {
    using enum SurfaceType;
    MyPhysicMaterial entry;
    entry.surfaceType = surface["kind"].OneOf<SurfaceType>(
        {{"track", track}, {"grass", grass}, {"sand", sand}, {"offroad", offroad}, {"oil", oil}});
    entry.physicMaterial = MaterialOf(entry.surfaceType);
    surface.Read("grip", entry.grip);
    surface.Read("rolling", entry.rollingFriction);
    surface.Read("dust", entry.isSkidSmoke);
    surface.Read("marks", entry.isSkidMark);
    return entry;
}

// A list that is given replaces the old one whole, with no merging: a truck that names one
// suspension drops the standard ones. An empty list is refused, since Sag and AddRunningGear take
// the first suspension without looking.
template <class T>
void ReadList(
    const Description& from, const char* member, std::vector<T>& list,
    T (*read)(const Description&) = [](const Description& item) { return item.As<T>(); }) {
    if (!from.Has(member)) return;
    list.clear();
    for (const Description& item : from.Items(member)) list.push_back(read(item));
    if (list.empty()) from[member].Fail("expected at least one entry");
}

/// {"sizes": [31, 33, 35], "stock": 1}
template <class T>
void ReadChoice(const Description& from, const char* member, std::vector<T>& sizes, int& stock) {
    // Sizes and stock may be given separately, so the index is checked after both are read. With
    // three sizes it must be 0 to 2, and a shorter list can fail on a stock index inherited from
    // the standard rig.
    if (!from.Has(member)) return;
    ReadList(from[member], "sizes", sizes);
    from[member].Read("stock", stock);
    if (stock < 0 || stock >= std::ssize(sizes)) from[member].Fail("stock is not one of the sizes");
}

/// {"start": 387, "end": 700, "cost": 60000}
template <class T>
void ReadLadder(const Description& from, const char* member, T& start, T& end, int& cost) {
    if (!from.Has(member)) return;
    from[member].Read("start", start);
    from[member].Read("end", end);
    from[member].Read("cost", cost);
}

void Apply(const Description& from, RigDesign& design) {
    from.Read("mass", design.mass);
    from.Read("axleMass", design.axleMass);
    from.Read("wheelbase", design.wheelbase);
    from.Read("track", design.track);
    from.Read("centerOfMass", design.centerOfMass);
    from.Read("dragArea", design.dragArea);
    from.Read("winch", design.winch);
    ReadList(from, "hulls", design.hulls, ReadHull);
    ReadList(from, "suspensions", design.suspensions, ReadSuspension);

    WheelOptions& wheels = design.wheels;
    ReadChoice(from, "tireWidths", wheels.widths, wheels.widthDefault);
    ReadChoice(from, "tireHeights", wheels.heights, wheels.heightsDefault);
    ReadChoice(from, "rims", wheels.rims, wheels.rimsDefault);
    ReadChoice(from, "rimTypes", wheels.wheelTypes, wheels.wheelTypesDefault);
    ReadChoice(from, "tireTypes", wheels.tireType, wheels.tireTypesDefault);
    from.Read("tireStiffness", design.tireStiffness);
    from.Read("steeringLock", design.steeringLock);
    ReadList(from, "surfaces", design.surfaces, ReadSurface);

    PowertrainOptions& ladders = design.powertrain;
    ReadLadder(from, "power", ladders.powerStart, ladders.powerEnd, ladders.powerTotalCost);
    ReadLadder(from, "traction", ladders.tractionStart, ladders.tractionEnd,
               ladders.tractionTotalCost);
    ReadLadder(from, "brakes", ladders.brakesStart, ladders.brakesEnd, ladders.brakesTotalCost);
    from.Read("powerToTorqueRatio", ladders.powerToTorqueRatio);
    ReadList(from, "gears", design.gearRatios);
    from.Read("finalDrive", design.finalDrive);
    from.Read("handbrake", design.handbrake);
}

// The mass itself is left for Apply to set. With a factor of 1.25 a spring range of 40000 to 60000
// becomes 50000 to 75000, so the heavier truck sags as far as the standard one.
void ScaleWithMass(RigDesign& design, float factor) {
    design.axleMass *= factor;
    design.handbrake *= factor;
    design.powertrain.brakesStart = RoundToInt(design.powertrain.brakesStart * factor);
    design.powertrain.brakesEnd = RoundToInt(design.powertrain.brakesEnd * factor);
    for (RigDesign::Suspension& type : design.suspensions) {
        type.spring *= factor;
        type.damper *= factor;
    }
}

}  // namespace

RigDesign RigDesign::Standard() {
    RigDesign design;
    Apply(Description::Load("rig.json"), design);
    return design;
}

RigDesign RigDesign::Read(const Description& changes) {
    RigDesign design = Standard();
    // Scaling comes before Apply so that figures the truck names itself are taken as written, not
    // scaled again. Without a "mass" member the factor is 1. The standard mass must not be zero.
    ScaleWithMass(design, changes.Get("mass", design.mass) / design.mass);
    Apply(changes, design);
    return design;
}

// Two ends at the middle of their range, (x + y) / 2 each, add up to x + y. If gravity were 10,
// 2000 kg on a range of 40000 to 60000 would give 0.2 m. The minus sign makes the downward gravity
// a positive sag.
float RigDesign::Sag() const {
    // Both ends carry it, each at the middle of its range.
    const Vector2 spring = suspensions.front().spring;
    return -mass * Physics::kGravity.y / (spring.x + spring.y);
}

float RigDesign::StockTireWidth() const {
    return wheels.widths[wheels.widthDefault] * kInchesToUnits;
}

float RigDesign::StockTireRadius() const {
    return wheels.heights[wheels.heightsDefault] * kInchesToUnits /
           WheelModel::kTireVisualMultiplier;
}

}  // namespace quib
