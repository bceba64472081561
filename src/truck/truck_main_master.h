/// The truck configurator: it holds the player's own truck, and applies options to any truck.
#pragma once

#include <string>

#include "platform/layers.h"
#include "platform/scene/singleton.h"
#include "truck/truck_options.h"

namespace quib {

class TruckMainSlave;

class TruckMainMaster : public Singleton<TruckMainMaster> {
public:
    float maxWinchForceLocal = 500;  ///< The most that a winch pulls on another truck, N·s a step.
    /// What a truck is put back on.
    LayerMask resetPositionMask = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch);

    Handle<TruckMainSlave> selectedTruck;
    std::string currentTruckName;  ///< Begins the key of each value saved for the selected truck.
    CurrentPowertrainOption currentPowertrainOption;

    /// Empty while there is no configurator or no truck.
    static Handle<TruckMainSlave> SelectedTruck();

    void SetWheelOption(TruckMainSlave& truck, const CurrentWheelOption& option);
    void SetPowertrainOption(TruckMainSlave& truck, const CurrentPowertrainOption& option);
    void SetSuspensionOption(TruckMainSlave& truck, const CurrentSuspensionOption& option);
    void SetSuspensionTuning(TruckMainSlave& truck, const CurrentSuspensionTuning& tuning);

    /// The options as they are saved.
    static std::string GetWheelOption(const TruckMainSlave& truck);
    std::string GetPowertrainOption() const;
    static std::string GetSuspensionOption(const TruckMainSlave& truck);
    static std::string GetSuspensionTuning(const TruckMainSlave& truck);

    static Node& GetCurrentSuspensionNode(const TruckMainSlave& truck, FrontOrRear end);
    /// Lifts a truck that has just been put somewhere clear of the ground under both its ends.
    void LiftAboveGround(TruckMainSlave& truck) const;
};

}  // namespace quib
