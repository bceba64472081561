// The configurator's tyres and rims.
#include "garage/cart/purchase_manager.h"
#include "garage/screens/tire_size_gui.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "truck/configure/steps.h"
#include "truck/configure/suspension_fit.h"
#include "truck/truck_main_master.h"
#include "truck/wheel_material_holder.h"
#include "truck/wheel_model.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

/// How much more than the tyre the rim may be scaled up before it would swallow the sidewall.
constexpr float kMostRimExcess = 0.5f;

// The same for each type, whichever index it has.
constexpr int kTypeCost = 500;
constexpr int kWidthCost = 1000;  ///< Times the index.
constexpr int kSizeCost = 500;    ///< Times the index.

// `increment` has two meanings: an index when it comes from a save, otherwise a step from the
// current index. The result is written back through `index`, so the truck's option is already
// changed when this returns.
int ChooseSize(int& index, int increment, bool isFromSave, const auto& list, int fallback) {
    return index =
               isFromSave ? IndexOr(increment, list, fallback) : StepWithin(index, increment, list);
}

// Reads `increment` as ChooseSize does, and differs only in how a step is taken.
int ChooseType(int& index, int increment, bool isFromSave, const auto& list, int fallback) {
    return index =
               isFromSave ? IndexOr(increment, list, fallback) : StepAround(index, increment, list);
}

// Run this after the new measures are written to the wheels, as the width, height and rim size
// methods do. The body is woken because a sleeping truck would not settle on its changed wheels.
void RefreshWheels(const TruckMainSlave& truck) {
    truck.carDynamics->SetWheelsParams();
    for (const Handle<WheelModel>& model : truck.wheels) model->wheel->Init();
    truck.carDynamics->SetBrakes();
    truck.body->WakeUp();
}

bool IsRimTooBig(const TruckMainSlave& truck) {
    const float rim = truck.wheelOptions.rims.at(truck.wheelOption.wheelSizeIndex);
    const float tire = truck.wheelOptions.heights.at(truck.wheelOption.heightIndex);
    // Compares scales, not inches: a rim at 1.8 times its model and a tyre at 1.2 times differ by
    // 0.6, which is too much, while a difference of exactly 0.5 still passes.
    return rim / WheelModel::kModelRimHeight - tire / WheelModel::kModelTireHeight > kMostRimExcess;
}

/// Hands a copy of a tyre or rim model to `take`. A missing one has been reported, and is skipped.
void WithModel(const std::string& path, const std::function<void(Node&)>& take) {
    const Handle<Node> model = Resources::Instantiate(path);
    if (!model) return;
    // The copy serves only to read materials from, so it is switched off before it could be drawn.
    model->SetActive(false);
    // Destroy is requested before `take` runs, so that no path out of `take` leaves the copy
    // behind. `take` may read the node but must not keep it.
    model->Destroy();
    take(*model);
}

}  // namespace

// `option` is a copy, so the writes to the truck's own option below cannot alter it halfway.
// Passing true makes its numbers count as indices and not as steps.
void TruckMainMaster::SetWheelOption(TruckMainSlave& truck, CurrentWheelOption option) {
    TireWidth(truck, option.widthIndex, true);
    TireHeight(truck, option.heightIndex, true);
    WheelSize(truck, option.wheelSizeIndex, true);
    WheelSelect(truck, option.wheelIndex, true);
    TireSelect(truck, option.tireIndex, true);
    // The width seated the wheels by the radius that they had then; seat them by the saved one.
    for (const FrontOrRear side : kBothEnds) FitSuspension(truck, side, layerMask);
    if (const auto screen = ScreenFor<TireSizeGUI>(truck)) screen->SetLabels();
}

// Returns the choice counted from 1, as do the other four methods that change a tyre or rim.
int TruckMainMaster::TireWidth(TruckMainSlave& truck, int increment, bool isFromSave) {
    const WheelOptions& lists = truck.wheelOptions;
    const int index = ChooseSize(truck.wheelOption.widthIndex, increment, isFromSave, lists.widths,
                                 lists.widthDefault);
    const float inches = lists.widths.at(index);
    for (const Handle<WheelModel>& model : truck.wheels) {
        model->ShowTireWidth(inches);
        model->wheel->width = inches * kInchesToUnits;
    }
    // The wheels stand out by half the tyre's width, so a new width moves them and the suspension
    // has to be fitted again.
    for (const FrontOrRear side : kBothEnds) FitSuspension(truck, side, layerMask);
    RefreshWheels(truck);

    // The price grows with the index: index 3 costs 3000, and index 0 nothing.
    if (IsCharged(truck, isFromSave))
        PurchaseManager::SelectUpgrade(CartPurchaseType::TireWidth, index, index * kWidthCost);
    return index + 1;
}

int TruckMainMaster::TireHeight(TruckMainSlave& truck, int increment, bool isFromSave) {
    const WheelOptions& lists = truck.wheelOptions;
    const int index = ChooseSize(truck.wheelOption.heightIndex, increment, isFromSave,
                                 lists.heights, lists.heightsDefault);
    const float inches = lists.heights.at(index);
    for (const Handle<WheelModel>& model : truck.wheels) {
        model->ShowTireHeight(inches);
        // The listed height is used as a radius, which is why GetTireSize doubles it.
        model->wheel->radius = inches * kInchesToUnits / WheelModel::kTireVisualMultiplier;
    }
    RefreshWheels(truck);

    if (IsCharged(truck, isFromSave)) {
        // A tyre that became too small for its rim takes the rim down a step, and that call enters
        // its own price in the cart. WheelSize may in turn raise the tyre. The nested calls only
        // ever lower the rim or raise the tyre, and the checks for the ends of the lists stop
        // them.
        if (IsRimTooBig(truck) && !WheelSizeAtBeginning(truck)) WheelSize(truck, -1, false);
        PurchaseManager::SelectUpgrade(CartPurchaseType::TireHeight, index, index * kSizeCost);
    }
    return index + 1;
}

int TruckMainMaster::WheelSize(TruckMainSlave& truck, int increment, bool isFromSave) {
    const WheelOptions& lists = truck.wheelOptions;
    const int index = ChooseSize(truck.wheelOption.wheelSizeIndex, increment, isFromSave,
                                 lists.rims, lists.rimsDefault);
    const float inches = lists.rims.at(index);
    for (const Handle<WheelModel>& model : truck.wheels) {
        model->ShowRimSize(inches);
        Wheel& wheel = *model->wheel;
        wheel.rimRadius = inches * kInchesToUnits / WheelModel::kRimVisualMultiplier;
        // The collider follows the rim and not the tyre, and needs the radius set just above.
        wheel.GetComponent<SphereCollider>()->SetRadius(WheelModel::kSphereColliderMultiplier *
                                                        wheel.rimRadius);
    }
    RefreshWheels(truck);

    if (IsCharged(truck, isFromSave)) {
        // The counterpart of the step in TireHeight: a rim too big for its tyre raises the tyre by
        // one, unless that is the last.
        if (IsRimTooBig(truck) && !TireHeightAtEnd(truck)) TireHeight(truck, 1, false);
        PurchaseManager::SelectUpgrade(CartPurchaseType::RimHeight, index, index * kSizeCost);
    }
    return index + 1;
}

int TruckMainMaster::WheelSelect(TruckMainSlave& truck, int increment, bool isFromSave) {
    const WheelOptions& lists = truck.wheelOptions;
    // Until a rim has given the truck its ring material, there is no rim to step from.
    if (!isFromSave && !truck.PaintSlot(ColorType::Ring).mat)
        return truck.wheelOption.wheelIndex + 1;
    const int index = ChooseType(truck.wheelOption.wheelIndex, increment, isFromSave,
                                 lists.wheelTypes, lists.wheelTypesDefault);
    // The index is also the model's name, so index 4 loads "WheelsAndTires/Wheels/4". The order of
    // the list has to match the resources.
    WithModel(fmt::format("WheelsAndTires/Wheels/{}", index), [&](Node& rim) {
        const WheelMaterialHolder& slots = *rim.GetComponent<WheelMaterialHolder>();
        truck.FitRimMaterials(
            {slots.ringMaterialColorId, slots.spokesMaterialColorId, slots.boltsMaterialColorId});
    });
    // Changing rims leaves the former one's assets without a user; loading a save skips this
    // clean-up.
    if (!isFromSave) StartRoutine(ReleaseFormerModel(wheelIsProcessing));
    if (IsCharged(truck, isFromSave))
        PurchaseManager::SelectUpgrade(CartPurchaseType::RimType, index, kTypeCost);
    return index + 1;
}

int TruckMainMaster::TireSelect(TruckMainSlave& truck, int increment, bool isFromSave) {
    const WheelOptions& lists = truck.wheelOptions;
    const int index = ChooseType(truck.wheelOption.tireIndex, increment, isFromSave, lists.tireType,
                                 lists.tireTypesDefault);
    WithModel(fmt::format("WheelsAndTires/Tires/{}", index), [&](Node& tire) {
        // Only the material is taken from the model; the size of the tyre is not touched here.
        truck.FitTireMaterial(tire.GetComponent<Renderer>()->GetMaterial());
    });
    if (!isFromSave) StartRoutine(ReleaseFormerModel(tireIsProcessing));
    if (IsCharged(truck, isFromSave))
        PurchaseManager::SelectUpgrade(CartPurchaseType::TireType, index, kTypeCost);
    return index + 1;
}

// Waits a frame so that the destroyed copy is gone before unused resources are looked for. The
// routine holds `isProcessing` by reference across that wait, so the flag has to outlive it. Rims
// and tyres pass separate flags.
Routine TruckMainMaster::ReleaseFormerModel(bool& isProcessing) {
    isProcessing = true;
    co_await NextFrame();
    Resources::ReleaseUnused();
    isProcessing = false;
}

bool TruckMainMaster::TireWidthAtBeginning(const TruckMainSlave& truck) {
    return truck.wheelOption.widthIndex == 0;
}

bool TruckMainMaster::TireHeightAtBeginning(const TruckMainSlave& truck) {
    return truck.wheelOption.heightIndex == 0;
}

// TireHeight relies on this to stop lowering the rim at the first size.
bool TruckMainMaster::WheelSizeAtBeginning(const TruckMainSlave& truck) {
    return truck.wheelOption.wheelSizeIndex == 0;
}

bool TruckMainMaster::TireWidthAtEnd(const TruckMainSlave& truck) {
    return IsLast(truck.wheelOption.widthIndex, truck.wheelOptions.widths);
}

// WheelSize relies on this to stop raising the tyre at the last height.
bool TruckMainMaster::TireHeightAtEnd(const TruckMainSlave& truck) {
    return IsLast(truck.wheelOption.heightIndex, truck.wheelOptions.heights);
}

bool TruckMainMaster::WheelSizeAtEnd(const TruckMainSlave& truck) {
    return IsLast(truck.wheelOption.wheelSizeIndex, truck.wheelOptions.rims);
}

// The full height in units: a listed 16.5 inches stands for a tyre 33 inches high.
float TruckMainMaster::GetTireSize(const TruckMainSlave& truck) {
    return truck.wheelOptions.heights.at(truck.wheelOption.heightIndex) * kInchesToUnits * 2;
}

std::string TruckMainMaster::GetWheelOption(const TruckMainSlave& truck) {
    // Bound by position, like the text. The rim type comes before the tyre type here, whereas the
    // network bytes have them the other way round.
    const auto& [width, height, rimSize, rimType, tireType] = truck.wheelOption;
    return fmt::format("{},{},{},{},{}", width, height, rimSize, rimType, tireType);
}

}  // namespace quib
