#include "truck/truck_main_master.h"

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_slave.h"

namespace quib {

Handle<TruckMainSlave> TruckMainMaster::SelectedTruck() {
    const Handle<TruckMainMaster> master = Instance();
    return master ? master->selectedTruck : nullptr;
}

bool TruckMainMaster::IsSuspensionLoaded(FrontOrRear end) {
    const Handle<TruckMainSlave> truck = SelectedTruck();
    if (!truck) return false;
    return end == FrontOrRear::Front ? truck->isFrontSuspensionLoaded : truck->isRearSuspensionLoaded;
}

void TruckMainMaster::Awake() {
    if (Instance() != this) GetNode().Destroy();
}

void TruckMainMaster::Update() {}

float TruckMainMaster::GetTireSize(const TruckMainSlave& truck) {
    return truck.wheelOptions.heights.at(truck.wheelOption.heightIndex) * kInchesToUnits * 2;
}

void TruckMainMaster::SetWheelOption(TruckMainSlave& truck, CurrentWheelOption option) {
    truck.wheelOption = option;
}

void TruckMainMaster::SetPowertrainOption(TruckMainSlave&, CurrentPowertrainOption option) {
    currentPowertrainOption = option;
}

void TruckMainMaster::SetSuspensionOption(TruckMainSlave& truck,
                                          CurrentSuspensionOption option) {
    truck.suspensionOption = option;
}

void TruckMainMaster::SetSuspensionTuning(TruckMainSlave& truck,
                                          CurrentSuspensionTuning tuning) {
    truck.suspensionTuning = tuning;
}

std::string TruckMainMaster::GetWheelOption(const TruckMainSlave& truck) {
    const auto& [width, height, rimSize, rimType, tireType] = truck.wheelOption;
    return fmt::format("{},{},{},{},{}", width, height, rimSize, rimType, tireType);
}

std::string TruckMainMaster::GetPowertrainOption() const {
    const auto& [power, traction, brakes] = currentPowertrainOption;
    return fmt::format("{},{},{}", power, traction, brakes);
}

std::string TruckMainMaster::GetSuspensionOption(const TruckMainSlave& truck) {
    const auto& [frontType, rearType, frontLift, rearLift, frontWidth, rearWidth] =
        truck.suspensionOption;
    return fmt::format("{},{},{},{},{},{}", frontType, rearType, frontLift, rearLift, frontWidth,
                       rearWidth);
}

std::string TruckMainMaster::GetSuspensionTuning(const TruckMainSlave& truck) {
    const auto& [frontSpring, rearSpring, frontDamp, rearDamp] = truck.suspensionTuning;
    return Join(
        {FloatText(frontSpring), FloatText(rearSpring), FloatText(frontDamp), FloatText(rearDamp)},
        ",");
}

Node& TruckMainMaster::GetCurrentSuspensionNode(const TruckMainSlave& truck, FrontOrRear end) {
    const CurrentSuspensionOption& option = truck.suspensionOption;
    return end == FrontOrRear::Front
               ? truck.frontSuspensions.at(option.frontSuspTypeIndex)->GetNode()
               : truck.rearSuspensions.at(option.rearSuspTypeIndex)->GetNode();
}

void TruckMainMaster::LiftAboveGround(TruckMainSlave& truck) const {
    constexpr float kProbeHeight = 7.5f;
    constexpr float kProbeRadius = 1.25f;
    constexpr float kClearance = 0.55f;

    float nearest = kProbeHeight;
    for (const FrontOrRear end : {FrontOrRear::Front, FrontOrRear::Rear}) {
        const Vector3 origin = GetCurrentSuspensionNode(truck, end).Position() + kUp * kProbeHeight;
        if (const auto hit = Physics::SphereCast(origin, kProbeRadius, -kUp, kProbeHeight,
                                                 resetPositionMask, Triggers::Ignore)) {
            nearest = std::min(nearest, hit->distance);
        }
    }
    Node& node = truck.GetNode();
    node.SetPosition(node.Position() + kUp * (kProbeHeight - nearest + kClearance));
}

}  // namespace quib
