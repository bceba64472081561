/// The truck configurator: it holds the player's own truck, and applies options to any truck.
///
/// An operation that changes one option takes `increment` and `isFromSave`. From the garage the
/// increment is a step, and the player's own truck is charged for it through the cart: sizes stop
/// at the ends of their lists, and types wrap around. From a save or a description nothing is
/// charged, and an index outside its list gives way to the truck's default.
#pragma once

#include <string>
#include <vector>

#include "platform/layers.h"
#include "platform/scene/singleton.h"
#include "truck/network/multiplayer_truck_attributes.h"
#include "truck/parts/parts_catalogue.h"
#include "truck/truck_options.h"

namespace quib {

class GameplayCamera;
class TruckMainSlave;

class TruckMainMaster : public Singleton<TruckMainMaster> {
public:
    float maxWinchForceLocal = 500;    ///< The most that a winch pulls on its own truck.
    float maxWinchForceRemote = 3500;  ///< The most that it pulls on the body that it is tied to.
    /// What a truck is put back on.
    LayerMask resetPositionMask = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch);
    /// What the wheels of an independent suspension are seated on after a change.
    LayerMask layerMask = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch);
    Handle<GameplayCamera> gameplayCamera;

    Handle<TruckMainSlave> selectedTruck;
    bool isTruckLoaded = false;    ///< From the set-up of the selected truck until it is destroyed.
    std::string currentTruckName;  ///< Begins the key of each value saved for the selected truck.
    PartsCatalogue categories;     ///< Of the selected truck.
    UpgradePricesJson upgradePrices;
    CurrentPowertrainOption currentPowertrainOption;
    bool tireIsProcessing = false;   ///< A change of tyre type has yet to free the old model.
    bool wheelIsProcessing = false;  ///< The same for the rim.

    /// Empty while there is no configurator or no truck.
    static Handle<TruckMainSlave> SelectedTruck();
    /// Whether the wheels and stops of an end may act: not while the selected truck is being set
    /// up.
    static bool IsSuspensionLoaded(FrontOrRear end);

    /// Makes a truck the selected one, as the player last saved it. Call this after its Init.
    void SetupTruckConnections(TruckMainSlave& truck);
    /// Applies the saved control scheme to the selected truck.
    void SetupControls();

    // Suspension. The increment is always a step, and from a save the type takes none.
    void SetSuspensionOption(TruckMainSlave& truck, CurrentSuspensionOption option);
    void SuspensionSelect(TruckMainSlave& truck, int increment, FrontOrRear side, bool isFromSave);
    void SuspensionLift(TruckMainSlave& truck, int increment, FrontOrRear side, bool isFromSave);
    void SuspensionWidth(TruckMainSlave& truck, int increment, FrontOrRear side, bool isFromSave);
    static bool SuspensionLiftAtBeginning(const TruckMainSlave& truck, FrontOrRear side);
    static bool SuspensionLiftAtEnd(const TruckMainSlave& truck, FrontOrRear side);
    static bool SuspensionWidthAtBeginning(const TruckMainSlave& truck, FrontOrRear side);
    static bool SuspensionWidthAtEnd(const TruckMainSlave& truck, FrontOrRear side);
    static Node& GetCurrentSuspensionNode(const TruckMainSlave& truck, FrontOrRear end);
    /// Lifts a truck that has just been put somewhere clear of the ground under both its ends.
    void LiftAboveGround(TruckMainSlave& truck) const;

    // Springs and dampers. Amounts run from 0 to 1 and cost nothing.
    void SetSuspensionTuning(TruckMainSlave& truck, CurrentSuspensionTuning tuning);
    void SuspensionSpring(TruckMainSlave& truck, float amount, FrontOrRear side);
    void SuspensionDamp(TruckMainSlave& truck, float amount, FrontOrRear side);
    /// A slider's label: "10%" at `min` and "100%" at `max`.
    static std::string GetTuningPercent(float min, float max, float amount);

    // Wheels. From a save the increment is the index itself. Each returns the new index plus one.
    void SetWheelOption(TruckMainSlave& truck, CurrentWheelOption option);
    int TireWidth(TruckMainSlave& truck, int increment, bool isFromSave);
    int TireHeight(TruckMainSlave& truck, int increment, bool isFromSave);
    int WheelSize(TruckMainSlave& truck, int increment, bool isFromSave);
    int WheelSelect(TruckMainSlave& truck, int increment, bool isFromSave);
    int TireSelect(TruckMainSlave& truck, int increment, bool isFromSave);
    static bool TireWidthAtBeginning(const TruckMainSlave& truck);
    static bool TireWidthAtEnd(const TruckMainSlave& truck);
    static bool TireHeightAtBeginning(const TruckMainSlave& truck);
    static bool TireHeightAtEnd(const TruckMainSlave& truck);
    static bool WheelSizeAtBeginning(const TruckMainSlave& truck);
    static bool WheelSizeAtEnd(const TruckMainSlave& truck);
    /// Twice the tyre's height, m: the measure by which the drivetrain gears for big tyres.
    static float GetTireSize(const TruckMainSlave& truck);

    // Powertrain. From a save the increment is the level itself.
    void SetPowertrainOption(TruckMainSlave& truck, CurrentPowertrainOption option);
    void Power(TruckMainSlave& truck, int increment, bool isFromSave);
    void Traction(TruckMainSlave& truck, int increment, bool isFromSave);
    void Brakes(TruckMainSlave& truck, int increment, bool isFromSave);

    // Other players.
    static MultiplayerTruckAttributes GetMultiplayerTruckAttributes(const TruckMainSlave& truck);
    void SetupTruckConnectionsForOtherPlayers(TruckMainSlave& truck,
                                              const MultiplayerTruckAttributes& attributes);

    /// The options as they are saved.
    static std::string GetWheelOption(const TruckMainSlave& truck);
    std::string GetPowertrainOption() const;
    static std::string GetSuspensionOption(const TruckMainSlave& truck);
    static std::string GetSuspensionTuning(const TruckMainSlave& truck);

    void Awake() override;
    void Update() override;

private:
    void LoadSavedConfiguration();
    void PrepareScreens();
    Routine ReleaseFormerModel(bool& isProcessing);
};

}  // namespace quib
