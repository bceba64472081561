// The configurator's springs and dampers.
#include "garage/screens/suspension_selection_gui.h"
#include "platform/physics.h"
#include "platform/text.h"
#include "truck/configure/steps.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"

namespace quib {
namespace {

/// The ranges are meant for standard gravity; rates follow it, so the sag stays the same.
constexpr float kGravityAdjustment = Physics::kGravity.y / -9.81f;

}  // namespace

// The screen comes last, when all four amounts are stored in the truck.
void TruckMainMaster::SetSuspensionTuning(TruckMainSlave& truck, CurrentSuspensionTuning tuning) {
    SuspensionSpring(truck, tuning.frontSuspSpringAmount, FrontOrRear::Front);
    SuspensionSpring(truck, tuning.rearSuspSpringAmount, FrontOrRear::Rear);
    SuspensionDamp(truck, tuning.frontSuspDampAmount, FrontOrRear::Front);
    SuspensionDamp(truck, tuning.rearSuspDampAmount, FrontOrRear::Rear);
    if (const auto screen = ScreenFor<SuspensionSelectionGUI>(truck)) screen->SetSliders();
}

// Stores the amount for its end, then sets the joints of the suspension that is active there. The
// amount is a share of that model's own range, so the same 0.5 can mean different rates on
// different suspensions.
void TruckMainMaster::SuspensionSpring(TruckMainSlave& truck, float amount, FrontOrRear side) {
    CurrentSuspensionTuning& tuning = truck.suspensionTuning;
    OfEnd(side, tuning.frontSuspSpringAmount, tuning.rearSuspSpringAmount) = amount;

    const SuspensionModel& model = truck.ActiveSuspension(side);
    const float softest = kGravityAdjustment * model.suspensionOptions.SpringMin();
    const float hardest = kGravityAdjustment * model.suspensionOptions.SpringMax();
    for (const SuspensionJoint& record : model.suspensionJoints) {
        ConfigurableJoint& joint = *record.configurableJoint;
        joint.linearLimitSpring.spring = Lerp(softest, hardest, amount);
        // The multiplier applies to the soft end only. With a range of 20000 to 40000 and a
        // multiplier of 0.5, amount 0.5 gives 30000 for the linear spring and 25000 for the
        // angular one; at 1 both are 40000.
        joint.angularXLimitSpring.spring =
            Lerp(SuspensionModel::kSpringMultiplier * softest, hardest, amount);
    }
    // A sleeping body is not simulated, so it would keep its old height under the new springs.
    truck.body->WakeUp();
}

void TruckMainMaster::SuspensionDamp(TruckMainSlave& truck, float amount, FrontOrRear side) {
    CurrentSuspensionTuning& tuning = truck.suspensionTuning;
    OfEnd(side, tuning.frontSuspDampAmount, tuning.rearSuspDampAmount) = amount;

    const SuspensionModel& model = truck.ActiveSuspension(side);
    const SuspensionOptions& range = model.suspensionOptions;
    const float damper = SuspensionModel::kDampeningMultiplier * kGravityAdjustment *
                         Lerp(range.DampMin(), range.DampMax(), amount);
    for (const SuspensionJoint& record : model.suspensionJoints) {
        ConfigurableJoint& joint = *record.configurableJoint;
        // Both limits share one damper, unlike the springs, whose soft ends differ.
        joint.linearLimitSpring.damper = joint.angularXLimitSpring.damper = damper;
    }
}

// Maps the range onto 10 to 100 percent, so the lowest setting does not read as zero: 0.5 between
// 0 and 1 shows as 55%.
std::string TruckMainMaster::GetTuningPercent(float min, float max, float amount) {
    constexpr float kLeastPercent = 10;
    return fmt::format("{}%", RoundToInt(Lerp(kLeastPercent, 100, InverseLerp(min, max, amount))));
}

std::string TruckMainMaster::GetSuspensionTuning(const TruckMainSlave& truck) {
    // Bound by position, so these names have to follow the order of the struct's fields, which is
    // also the order of the text.
    const auto& [frontSpring, rearSpring, frontDamp, rearDamp] = truck.suspensionTuning;
    return Join(
        {FloatText(frontSpring), FloatText(rearSpring), FloatText(frontDamp), FloatText(rearDamp)},
        ",");
}

}  // namespace quib
