/*
 * Tunes one axle at a time with a single set of controls. ShowAxle sets frontOrRear, and the
 * handlers read it when they run, so one binding serves both axles. Arrows and sliders pass their
 * change to the master, then SetSliders shows what the selected truck now holds. The type arrows
 * and the end of a drag also drop the truck anew, and Update pulses the sprite of the chosen axle.
 */
#include "garage/screens/suspension_selection_gui.h"

#include "garage/cart/purchase_manager.h"
#include "garage/parking.h"
#include "persistence/save_manager.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

using Master = TruckMainMaster;

void ShowAmount(const SuspensionSelectionGUI::Tuner& tuner, float amount) {
    // Set silently, because the slider's own onChange leads back here through SetSliders.
    tuner.slider->SetValueSilently(amount);
    tuner.label->text = Master::GetTuningPercent(0, 1, amount);
}

}  // namespace

void SuspensionSelectionGUI::Awake() {
    front->onClick.Subscribe(this, [this] { ShowAxle(FrontOrRear::Front); });
    rear->onClick.Subscribe(this, [this] { ShowAxle(FrontOrRear::Rear); });
    BindArrows();
    BindTuner(controls.spring, &Master::SuspensionSpring);
    BindTuner(controls.damp, &Master::SuspensionDamp);
}

void SuspensionSelectionGUI::BindArrows() {
    const auto bind = [this](const OptionArrows& arrows, auto change) {
        arrows.Bind(this, [=, this](Master& master, TruckMainSlave& truck, int step) {
            (master.*change)(truck, step, frontOrRear, false);
            SetSliders();
        });
    };
    bind(controls.type, &Master::SuspensionSelect);
    bind(controls.lift, &Master::SuspensionLift);
    bind(controls.width, &Master::SuspensionWidth);
    // A second handler on the same arrows: a new type also sends the truck back into the air to
    // settle again, which lift and width do not.
    controls.type.Bind(this, [](Master&, TruckMainSlave&, int) { Drop(); });
}

void SuspensionSelectionGUI::BindTuner(const Tuner& tuner, Tune tune) {
    tuner.slider->onChange.Subscribe(this, [=, this] {
        const auto truck = TruckOnShow();
        if (!truck) return;
        (*Master::Instance().*tune)(*truck, tuner.slider->Value(), frontOrRear);
        SetSliders();
    });
    tuner.slider->onDragFinished.Subscribe(this, &SuspensionSelectionGUI::FinishTuning);
}

void SuspensionSelectionGUI::FinishTuning() {
    if (!TruckOnShow()) return;
    Drop();
    const auto type =
        IsFront() ? CartPurchaseType::SuspensionFrontType : CartPurchaseType::SuspensionRearType;
    // While the cart holds a suspension type for this axle, its tuning is not saved here.
    if (!PurchaseManager::shoppingCart.Holds(type))
        SaveManager::SaveSuspensionTuningOf(frontOrRear);
}

void SuspensionSelectionGUI::Drop() {
    if (const auto truck = TruckOnShow()) PutAboveStartingPoint(*truck);
}

void SuspensionSelectionGUI::ShowAxle(FrontOrRear end) {
    frontOrRear = end;
    axleMarker->SetParent((IsFront() ? front : rear)->GetNode(), false);
    SetSliders();
}

void SuspensionSelectionGUI::SetSliders() {
    if (!Master::SelectedTruck()) return;
    const TruckMainSlave& truck = *Master::SelectedTruck();
    const CurrentSuspensionOption& option = truck.suspensionOption;
    const CurrentSuspensionTuning& tuning = truck.suspensionTuning;

    // With exactly one type on this axle there is nothing to step through.
    suspensionTypeControls->SetActive(truck.Suspensions(frontOrRear).size() != 1);
    // Neither arrow is hidden for the type, unlike lift and width, which stop at their ends.
    controls.type.Show(IsFront() ? option.frontSuspTypeIndex : option.rearSuspTypeIndex);
    controls.lift.Show(IsFront() ? option.frontLiftIndex : option.rearLiftIndex,
                       Master::SuspensionLiftAtBeginning(truck, frontOrRear),
                       Master::SuspensionLiftAtEnd(truck, frontOrRear));
    controls.width.Show(IsFront() ? option.frontWidthIndex : option.rearWidthIndex,
                        Master::SuspensionWidthAtBeginning(truck, frontOrRear),
                        Master::SuspensionWidthAtEnd(truck, frontOrRear));
    ShowAmount(controls.spring,
               IsFront() ? tuning.frontSuspSpringAmount : tuning.rearSuspSpringAmount);
    ShowAmount(controls.damp, IsFront() ? tuning.frontSuspDampAmount : tuning.rearSuspDampAmount);
}

void SuspensionSelectionGUI::Update() {
    // PingPong climbs to 1 and falls back: at a speed of 2, times 0.25, 0.5 and 0.75 give 0.5, 1
    // and 0.5.
    const Color pulse =
        kWhite.Scaled(PingPong(static_cast<float>(Time::Now()) * colorChangeSpeed, 1));
    frontSprite->color = IsFront() ? pulse : kWhite;
    rearSprite->color = IsFront() ? kWhite : pulse;
}

}  // namespace quib
