// The configurator's choice of suspension type, lift and width.
#include "garage/cart/purchase_manager.h"
#include "garage/screens/suspension_selection_gui.h"
#include "platform/physics.h"
#include "truck/configure/steps.h"
#include "truck/configure/suspension_fit.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"

namespace quib {
namespace {

// The same for each type, whereas a lift or width costs more the higher its index.
constexpr int kTypeCost = 2000;
constexpr int kCostPerStep = 500;  ///< Of a lift or a width, times its index.
// Spring and damper setting that a newly chosen type starts with.
constexpr float kMiddleTuning = 0.5f;

/// The choices of one end.
template <class Option>
struct End {
    // OfEnd picks the rear's fields for any side but Front, so Both means the rear here.
    End(Option& option, FrontOrRear side)
        : type(OfEnd(side, option.frontSuspTypeIndex, option.rearSuspTypeIndex)),
          lift(OfEnd(side, option.frontLiftIndex, option.rearLiftIndex)),
          width(OfEnd(side, option.frontWidthIndex, option.rearWidthIndex)) {}

    // The doubled parentheses make these references into the option: writable for a plain one,
    // read-only for a const one. Assigning to a member therefore changes the truck's own record,
    // even through a const End.
    decltype((std::declval<Option&>().frontLiftIndex)) type, lift, width;
};

struct CartKinds {
    CartPurchaseType type;
    CartPurchaseType lift;
    CartPurchaseType width;
};
constexpr CartKinds kFrontKinds{CartPurchaseType::SuspensionFrontType,
                                CartPurchaseType::SuspensionFrontHeight,
                                CartPurchaseType::SuspensionFrontWidth};
constexpr CartKinds kRearKinds{CartPurchaseType::SuspensionRearType,
                               CartPurchaseType::SuspensionRearHeight,
                               CartPurchaseType::SuspensionRearWidth};

// The type is settled before the active model is fetched, because the lift and width are checked
// against that model's lists and fall back on its defaults. With three lifts, a saved 2 stays and
// a saved 3 becomes the default.
void ReplaceStrayIndices(TruckMainSlave& truck, FrontOrRear side) {
    const End end(truck.suspensionOption, side);
    end.type = IndexOr(end.type, truck.Suspensions(side), 0);
    const SuspensionModel& model = truck.ActiveSuspension(side);
    end.lift = IndexOr(end.lift, model.suspensionOptions.lifts, model.defaultHeightIndex);
    end.width = IndexOr(end.width, model.suspensionOptions.widths, model.defaultWidthIndex);
}

/// What was pending for this end belonged to the old type.
void OfferType(const TruckMainSlave& truck, FrontOrRear side) {
    PurchaseManager::shoppingCart.RemoveCategoryFromCart(PurchaseCategory::Suspension, true, side);
    PurchaseManager::SelectUpgrade(OfEnd(side, kFrontKinds, kRearKinds).type,
                                   End(truck.suspensionOption, side).type, kTypeCost);
}

}  // namespace

void TruckMainMaster::SetSuspensionOption(TruckMainSlave& truck, CurrentSuspensionOption option) {
    truck.suspensionOption = option;
    // Both ends are settled before either is fitted, since each fit is handed the whole option
    // record. The second loop passes a step of 0 as from a save, which keeps the saved choices and
    // the tuning and charges nothing.
    for (const FrontOrRear side : kBothEnds) ReplaceStrayIndices(truck, side);
    for (const FrontOrRear side : kBothEnds) SuspensionSelect(truck, 0, side, true);
    if (const auto screen = ScreenFor<SuspensionSelectionGUI>(truck)) screen->SetSliders();
}

void TruckMainMaster::SuspensionSelect(TruckMainSlave& truck, int increment, FrontOrRear side,
                                       bool isFromSave) {
    CurrentSuspensionTuning& tuning = truck.suspensionTuning;
    // References into the truck's tuning, so the reset below is stored there as well as applied.
    float& spring = OfEnd(side, tuning.frontSuspSpringAmount, tuning.rearSuspSpringAmount);
    float& damper = OfEnd(side, tuning.frontSuspDampAmount, tuning.rearSuspDampAmount);
    // From a save, the increment is ignored and the stored indices stand. A fresh choice takes the
    // new type's default lift and width, as the old indices counted through another model's lists.
    if (!isFromSave) {
        const End end(truck.suspensionOption, side);
        // Goes round at the ends: with three types, a step of 1 from index 2 leads to 0, and a
        // step of -1 from 0 leads to 2. It must precede the two lines below, which ask for the
        // active model's defaults.
        end.type = StepAround(end.type, increment, truck.Suspensions(side));
        end.lift = truck.ActiveSuspension(side).defaultHeightIndex;
        end.width = truck.ActiveSuspension(side).defaultWidthIndex;
        spring = damper = kMiddleTuning;
    }
    SuspensionDamp(truck, damper, side);
    SuspensionSpring(truck, spring, side);
    FitSuspension(truck, side, layerMask);
    // Other players' trucks are refitted but not charged. Unlike a lift or width, a type is
    // offered even after a step of 0.
    if (IsCharged(truck, isFromSave)) OfferType(truck, side);
}

void TruckMainMaster::SuspensionLift(TruckMainSlave& truck, int increment, FrontOrRear side,
                                     bool isFromSave) {
    const End end(truck.suspensionOption, side);
    // Stops at the ends: with four lifts, a step of 1 from index 3 stays at 3. The increment is a
    // step here even when it comes from a save.
    end.lift =
        StepWithin(end.lift, increment, truck.ActiveSuspension(side).suspensionOptions.lifts);
    FitSuspension(truck, side, layerMask);
    // A step of 0 only refits the suspension at its present lift.
    if (increment == 0 || !IsCharged(truck, isFromSave)) return;
    // The price grows with the index: lift 3 costs 1500 and lift 0 nothing.
    PurchaseManager::SelectUpgrade(OfEnd(side, kFrontKinds, kRearKinds).lift, end.type,
                                   end.lift * kCostPerStep, end.lift);
}

void TruckMainMaster::SuspensionWidth(TruckMainSlave& truck, int increment, FrontOrRear side,
                                      bool isFromSave) {
    const End end(truck.suspensionOption, side);
    // The index is stored before the fit, which reads it from the truck's option.
    end.width =
        StepWithin(end.width, increment, truck.ActiveSuspension(side).suspensionOptions.widths);
    FitSuspension(truck, side, layerMask);
    if (increment == 0 || !IsCharged(truck, isFromSave)) return;
    PurchaseManager::SelectUpgrade(OfEnd(side, kFrontKinds, kRearKinds).width, end.type,
                                   end.width * kCostPerStep, end.width);
}

// For Both the answer is false, as there is no single index to judge; without the check, End would
// answer for the rear.
bool TruckMainMaster::SuspensionLiftAtBeginning(const TruckMainSlave& truck, FrontOrRear side) {
    return side != FrontOrRear::Both && End(truck.suspensionOption, side).lift == 0;
}

bool TruckMainMaster::SuspensionWidthAtBeginning(const TruckMainSlave& truck, FrontOrRear side) {
    return side != FrontOrRear::Both && End(truck.suspensionOption, side).width == 0;
}

bool TruckMainMaster::SuspensionLiftAtEnd(const TruckMainSlave& truck, FrontOrRear side) {
    const std::vector<int>& lifts = truck.ActiveSuspension(side).suspensionOptions.lifts;
    // Judged against the active type's own list: with four lifts, index 3 is the end.
    return side != FrontOrRear::Both && IsLast(End(truck.suspensionOption, side).lift, lifts);
}

bool TruckMainMaster::SuspensionWidthAtEnd(const TruckMainSlave& truck, FrontOrRear side) {
    const std::vector<int>& widths = truck.ActiveSuspension(side).suspensionOptions.widths;
    return side != FrontOrRear::Both && IsLast(End(truck.suspensionOption, side).width, widths);
}

std::string TruckMainMaster::GetSuspensionOption(const TruckMainSlave& truck) {
    // Bound by position, so the names must follow the field order of CurrentSuspensionOption; the
    // text keeps that order, front before rear in each pair.
    const auto& [frontType, rearType, frontLift, rearLift, frontWidth, rearWidth] =
        truck.suspensionOption;
    return fmt::format("{},{},{},{},{},{}", frontType, rearType, frontLift, rearLift, frontWidth,
                       rearWidth);
}

Node& TruckMainMaster::GetCurrentSuspensionNode(const TruckMainSlave& truck, FrontOrRear end) {
    return truck.ActiveSuspension(end).GetNode();
}

// Casts a sphere down from above each suspension and raises the truck by what the nearest hit
// calls for, plus a clearance. A nearest hit at 6 gives 7.5 - 6 + 0.55 = 2.05.
void TruckMainMaster::LiftAboveGround(TruckMainSlave& truck) const {
    constexpr float kProbeHeight = 7.5f;
    constexpr float kProbeRadius = 1.25f;
    constexpr float kClearance = 0.55f;

    // Starting from the full height makes a miss count as ground at the suspension's own level, so
    // that two misses raise the truck by the clearance alone.
    float nearest = kProbeHeight;
    for (const FrontOrRear end : kBothEnds) {
        const Vector3 origin = GetCurrentSuspensionNode(truck, end).Position() + kUp * kProbeHeight;
        if (const auto hit = Physics::SphereCast(origin, kProbeRadius, -kUp, kProbeHeight,
                                                 resetPositionMask, Triggers::Ignore)) {
            nearest = std::min(nearest, hit->distance);
        }
    }
    // One shift for the whole truck, set by the end that needs more; its rotation is left as it
    // was.
    Node& node = truck.GetNode();
    node.SetPosition(node.Position() + kUp * (kProbeHeight - nearest + kClearance));
}

}  // namespace quib
