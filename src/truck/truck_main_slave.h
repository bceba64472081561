/// The hub on the root of every truck, the player's own or a copy of another player's: what can be
/// chosen for it, what has been, and the links to its physical parts. The configurator
/// (TruckMainMaster) changes the choices; this paints the truck and receives its remote calls.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/component.h"
#include "truck/material_color_id.h"
#include "truck/truck_dirt.h"
#include "truck/truck_options.h"

namespace quib {

class Axles;
class CarController;
class CarDynamics;
class CombineMeshes;
class Drivetrain;
class NetworkView;
class Rigidbody;
class SuspensionModel;
class TruckCameras;
class WheelModel;
class Winch;
enum class ObjectiveType;

class TruckMainSlave : public Component {
public:
    /// By ColorType.
    using Colors = std::array<Color, kColorTypeCount>;

    // What the model supplies.
    Handle<Node> bodyParts;     ///< Its children are the body parts; it carries a CombineMeshes.
    Handle<Node> gateCollider;  ///< Holds the colliders that pass gates; off on a remote copy.
    WheelOptions wheelOptions;
    PowertrainOptions powertrainOptions;
    std::vector<Handle<SuspensionModel>> frontSuspensions;  ///< By suspension type.
    std::vector<Handle<SuspensionModel>> rearSuspensions;
    /// Where each colour shows, by ColorType. The fitted rim brings the last three. The truck
    /// swaps these materials for copies of its own, on every renderer under it.
    std::array<MaterialColorId, kColorTypeCount> paintSlots;
    float sidewaysSlowSpeedSlipFactor = 4;  ///< Below this squared speed tyres hold harder, m²/s².

    // What has been chosen.
    Colors colors;                      ///< At first the model's own.
    std::optional<Colors> stockColors;  ///< The model's own, kept when saved ones are first loaded.
    CurrentWheelOption wheelOption;
    CurrentSuspensionOption suspensionOption;
    CurrentSuspensionTuning suspensionTuning;
    bool isFrontSuspensionLoaded = false;  ///< The wheels hang on the chosen suspension.
    bool isRearSuspensionLoaded = false;
    TruckDirt dirt;

    // What Init finds.
    bool isNetViewMine = false;  ///< The player's own truck, as is every truck outside a room.
    int truckID = 0;             ///< The network view's id, in a room.
    int actorNumber = 0;         ///< The owner's, in a room.
    std::string playerName;      ///< The owner's, in a room.
    Handle<NetworkView> netView;
    Handle<Rigidbody> body;
    std::vector<Handle<Rigidbody>> rigidbodies;  ///< The body and those of every suspension.
    std::vector<Handle<WheelModel>> wheels;
    Handle<CarController> carController;
    Handle<CarDynamics> carDynamics;
    Handle<Drivetrain> drivetrain;
    Handle<Axles> axles;
    Handle<Winch> winch;
    Handle<TruckCameras> truckCameras;  ///< Only on the player's own truck.

    /// Links the parts, and makes the truck the selected one or a hidden copy. A loader calls this
    /// at once; otherwise it runs a frame after the truck wakes. Only the first call counts.
    void Init();
    /// Finds the parts that the configurator works on, as Init does first. Alone, for a copy that
    /// is set up to be looked at and never becomes a truck.
    void LinkParts();

    /// Any end but the front is the rear.
    const std::vector<Handle<SuspensionModel>>& Suspensions(FrontOrRear end) const;
    SuspensionModel& ActiveSuspension(FrontOrRear end) const;
    CombineMeshes& Combiner() const;
    /// For the configurator, while a suspension that it has just fitted is at rest.
    void NoteRestPoses(FrontOrRear end);
    /// Puts every joint of the front and then the rear suspension back where it was fitted.
    void ResetSuspensionJoints() const;

    // Paint.
    const MaterialColorId& PaintSlot(ColorType type) const;
    void SetColors(const Colors& newColors);
    /// A type that is none of the seven does nothing.
    void ChangeColor(ColorType type, Color color);
    /// Puts the stored colours on the materials.
    void LoadBodyAndPartsColors();
    /// "r,g,b" for each slot, joined by "|".
    std::string GetColorsString() const;
    /// Fit a copy of a loaded model's materials to the wheels and the spares.
    void FitTireMaterial(const Material& tire);
    void FitRimMaterials(const std::array<MaterialColorId, 3>& ringSpokesBolts);

    /// For one physics step of a wheel that is this deep in thick mud.
    void AddMud(float amount);
    void Clean();

    // Remote copies.
    /// Receives a description, in a room and for this truck's view only; a copy that has only
    /// just woken is set up first.
    void SetProxyTruckAttributes(const std::vector<uint8_t>& bytes,
                                 const std::vector<int16_t>& parts, int viewID, int ownerID);
    /// Rebuilds the truck from a description. One that is too short is ignored.
    void ApplyAttributes(const std::vector<uint8_t>& bytes, const std::vector<int16_t>& parts);
    void Show();
    void Hide();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using MaterialCopies = std::map<std::shared_ptr<Material>, std::shared_ptr<Material>>;

    struct RestPose {
        Handle<Node> node;
        Vector3 position;
        Quaternion rotation;
    };

    Routine InitIE();
    void FindOwner();
    void BecomeLocalTruck();
    void BecomeRemoteCopy();

    void InstantiatePartsAndBodyMaterials();
    /// Slots that share a material go on sharing its copy.
    MaterialCopies CopySlots(ColorType first, ColorType last);
    void DressWheels() const;
    void ShowDirt() const;

    void ListenForRemoteCalls();
    bool IsAddressedBy(int viewId) const;
    void HideOnNetwork(int viewId);
    void ShowOnNetwork(int viewId);
    void ShowOnNetworkNewPlayer(int viewId, int newActorNumber);
    void LevelChangeRequestOnNetwork(int worldID, const std::string& name, int ownerID);
    void LevelChangeOnNetwork(int worldID, int ownerID);
    void ObjectiveRequestOnNetwork(int objectiveID, ObjectiveType objectiveType,
                                   const std::string& name, int ownerID);
    void ObjectiveStartOnNetwork(int objectiveID, ObjectiveType objectiveType, int ownerID);

    std::shared_ptr<Material> partsMaterial;  ///< Of the bolt-on parts, if they have their own.
    std::shared_ptr<Material> tireMaterial;   ///< None until a tyre has been loaded.
    std::shared_ptr<Material> rimMaterial;    ///< None until a rim has been loaded.
    std::array<std::vector<RestPose>, 2> restPoses;  ///< Of the joints, front and rear.
    bool isInitiated = false;
};

}  // namespace quib
