/// One of the suspensions that can be fitted to an end of a truck. A solid axle has its body and
/// its one joint on this node; an independent suspension has them on "Left" and "Right" below it.
/// The node is a child of the truck's root, turned so that its Z points to the truck's right.
#pragma once

#include <vector>

#include "platform/physics.h"
#include "truck/truck_options.h"

namespace quib {

class SuspensionStops;

struct SuspensionOptions {
    /// The stored rates are those for a solver of six iterations.
    static constexpr float kRateScale = 6.0f / Physics::kSolverIterations;

    std::vector<int> lifts;   ///< Inches.
    std::vector<int> widths;  ///< Inches more on each side.
    float springMin = 0;      ///< The ranges of the tuning sliders.
    float springMax = 0;
    float dampMin = 0;
    float dampMax = 0;

    float SpringMin() const { return springMin * kRateScale; }
    float SpringMax() const { return springMax * kRateScale; }
    float DampMin() const { return dampMin * kRateScale; }
    float DampMax() const { return dampMax * kRateScale; }
};

/// On the bone that carries the wheel of an independent arm. Its Y points to the truck's right, and
/// it leans against the arm's own roll to keep the wheel's camber.
class IfsAdjustment : public Component {
public:
    Vector3 position{0, 0.15f, 0};   ///< The wheel's base position under the bone.
    float rotationAdjustment = 90;   ///< The wheel's roll under the bone, degrees.
    float camberAmount = 0.75f;      ///< The share of the arm's roll that is taken back.
    float camberAdjustment = 0.75f;  ///< Degrees.

    Handle<Node> wheel;  ///< Nothing happens until one hangs here.

    void Start() override;
    void Update() override;

private:
    Vector3 originalRotation;
};

struct SuspensionJoint {
    Handle<ConfigurableJoint> configurableJoint;
    Vector3 pos;  ///< Its node's local pose as it was built.
    Quaternion rot = kIdentity;
    Handle<IfsAdjustment> ifs;
    Handle<SuspensionStops> stops;
};

class SuspensionModel : public Component {
public:
    static constexpr float kYaw = 90;                  ///< Of its node, degrees.
    static constexpr float kSpringMultiplier = 0.75f;  ///< The softest roll spring over SpringMin.
    static constexpr float kDampeningMultiplier = 1.5f;  ///< A joint's damper over the tuned rate.

    FrontOrRear frontOrRear = FrontOrRear::Front;
    bool isIFS = false;  ///< The two wheels move independently.
    SuspensionOptions suspensionOptions;
    int defaultHeightIndex = 0;
    int defaultWidthIndex = 0;
    /// What its wheels take as their verticalTireStiffness, which counts per kilogram of the body
    /// that they hang on.
    float tireStiffness = 0;
    Handle<Node> model;  ///< What is seen of it; shown only while it is fitted.

    /// Stretched along its X to the track times the two factors.
    Handle<Node> axle;
    float widthRatio = 1;
    float axleMultiplier = 1;

    /// Optional. A lift moves it by the factor and the addition.
    Handle<Node> suspensionBaseModelBone;
    float suspensionBaseModelAdsjustment = 0;
    float suspensionBaseModelAddition = 0;

    /// A rear end may widen by stretching these two, and leave its joints where they are.
    bool shouldStretchInstead = false;
    Handle<Node> leftStretch;
    Handle<Node> rightStretch;
    float stretchAmount = 0;  ///< Scale per inch.

    Vector3 originalPos;
    Vector3 originalsuspensionBaseModelBonePos;
    std::vector<SuspensionJoint> suspensionJoints;

    /// Notes the joints and where everything stands. The model's builder calls it, because a
    /// suspension that is not fitted has not woken when the configurator first needs these.
    void RecordStockState();
    void SetSuspensionStopsStarting() const;
};

}  // namespace quib
