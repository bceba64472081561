/*
 * Wires five pairs of arrows to the configurator's steps and redraws the readouts from the truck.
 * After a step the whole set is read back, so no index is kept here that could drift from the
 * truck's own.
 */
#include "garage/screens/tire_size_gui.h"

#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {

using Master = TruckMainMaster;

void TireSizeGUI::Awake() {
    const auto bind = [this](const OptionArrows& arrows, auto change,
                             bool Master::* isBusy = nullptr) {
        arrows.Bind(this, [=, this](Master& master, TruckMainSlave& truck, int step) {
            // Only the two type changes pass a busy flag, and the null default lets the size steps
            // through unchecked. A tap that comes while such a flag is set is dropped, not queued.
            if (isBusy && master.*isBusy) return;
            (master.*change)(truck, step, false);
            SetLabels();
        });
    };
    bind(tireType, &Master::TireSelect, &Master::tireIsProcessing);
    bind(tireWidth, &Master::TireWidth);
    bind(tireHeight, &Master::TireHeight);
    bind(wheelSize, &Master::WheelSize);
    bind(wheelType, &Master::WheelSelect, &Master::wheelIsProcessing);
}

void TireSizeGUI::SetLabels() {
    if (!Master::SelectedTruck()) return;
    const TruckMainSlave& truck = *Master::SelectedTruck();
    const CurrentWheelOption& option = truck.wheelOption;
    tireType.Show(option.tireIndex);
    tireWidth.Show(option.widthIndex, Master::TireWidthAtBeginning(truck),
                   Master::TireWidthAtEnd(truck));
    tireHeight.Show(option.heightIndex, Master::TireHeightAtBeginning(truck),
                    Master::TireHeightAtEnd(truck));
    wheelSize.Show(option.wheelSizeIndex, Master::WheelSizeAtBeginning(truck),
                   Master::WheelSizeAtEnd(truck));
    wheelType.Show(option.wheelIndex);
}

}  // namespace quib
