#pragma once

#include <span>
#include <vector>

#include "platform/scene/handle.h"
#include "truck/truck_options.h"

namespace quib {

class SuspensionModel;
class WheelModel;
struct SuspensionJoint;

/// The geometry of one end of a truck, at rest: the chosen suspension alone is on, lowered by the
/// lift and spread by the width, with the wheels hung on it. It depends on the options only, and
/// not on what was fitted before.
class SuspensionShape {
public:
    /// `models` are those of this end, and `tireWidth` is in inches.
    SuspensionShape(FrontOrRear side, std::span<const Handle<SuspensionModel>> models,
                    std::span<const Handle<WheelModel>> wheels,
                    const CurrentSuspensionOption& option, float tireWidth);

    void Apply() const;
    bool IsSolid() const;

    Handle<WheelModel> left;
    Handle<WheelModel> right;

private:
    void Lower() const;
    void FitSolidAxle() const;
    void FitIndependentArm(const SuspensionJoint& arm) const;
    void StretchAxle() const;

    FrontOrRear side;
    std::vector<Handle<SuspensionModel>> models;
    SuspensionModel& model;
    float lift;           ///< m.
    int widthInches;      ///< More on each side.
    float halfTireWidth;  ///< m.
};

}  // namespace quib
