/// The figures from which a truck's physical rig is built.
///
/// resources/rig.json gives all of them, for a truck of its own mass. A truck's "rig" member names
/// only what differs; springs, brakes and axle masses follow its mass by themselves.
#pragma once

#include <string>
#include <vector>

#include "content/description.h"
#include "truck/truck_options.h"
#include "vehicle/wheel/surfaces.h"

namespace quib {

struct RigDesign {
    /// A convex piece of the body: a side view of (z, y) points, in the frame of TruckRig::body.
    struct Hull {
        float width = 0;
        std::vector<Vector2> profile;
    };

    struct Suspension {
        bool isIndependent = false;
        float travel = 0;        ///< m.
        float articulation = 0;  ///< How far a solid axle may roll, degrees.
        Vector2 spring;          ///< The tuning range for the whole end, N/m.
        Vector2 damper;          ///< N·s/m.
        std::vector<int> lifts;  ///< Inches.
        std::vector<int> widths;
    };

    float mass = 0;        ///< Of the chassis, kg.
    float axleMass = 0;    ///< Of each end's running gear, kg.
    float wheelbase = 0;   ///< m.
    float track = 0;       ///< Between the middles of the stock tyres, m.
    Vector3 centerOfMass;  ///< In the root's frame.
    float dragArea = 0;    ///< Drag coefficient times frontal area, m².
    std::vector<Hull> hulls;
    std::vector<Suspension> suspensions;  ///< For both ends.
    Vector3 winch;  ///< Where the rope leaves the drum, in the frame of TruckRig::body.

    WheelOptions wheels;
    float tireStiffness = 0;  ///< See Wheel::verticalTireStiffness; for a solid axle.
    float steeringLock = 0;   ///< Degrees.
    std::vector<MyPhysicMaterial> surfaces;

    PowertrainOptions powertrain;
    std::vector<float> gearRatios;
    float finalDrive = 0;
    float handbrake = 0;  ///< N·m.

    /// The standard rig, and the same with a truck's changes.
    static RigDesign Standard();
    static RigDesign Read(const Description& changes);

    /// How far the stock springs give under the chassis, m.
    float Sag() const;
    float StockTireWidth() const;   ///< m.
    float StockTireRadius() const;  ///< m.
};

}  // namespace quib
