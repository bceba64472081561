/*
 * Brings a truck to life, either as the player's own or as the copy of someone else's. Awake
 * gathers what the node holds and starts a routine that calls Init a frame later. Init asks the
 * network view for the owner, links the parts and takes one of the two paths; until then Update
 * does nothing. NoteRestPoses stores the poses of the fitted joints, and ResetSuspensionJoints
 * puts them back when the truck is hidden.
 */
#include "truck/truck_main_slave.h"

#include "controls/cameras/truck_cameras.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/utilities/layer_mask_builder.h"
#include "truck/parts/combine_meshes.h"
#include "truck/parts/license_plate.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/wheel_model.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

// The wheels of each side stand on the trucks of the other, and never on their own.
const LayerMaskBuilder::Numbers kFeltByOwnWheels = {Layer::RemoteBody, Layer::RemoteAxle,
                                                    Layer::WheelOnly};
// The player's own truck keeps these body and axle layers, while BecomeRemoteCopy moves those of a
// copy to the remote ones.
const LayerMaskBuilder::Numbers kFeltByRemoteWheels = {Layer::TruckBody, Layer::TruckAxle,
                                                       Layer::WheelOnly};

}  // namespace

void TruckMainSlave::Awake() {
    body = GetComponent<Rigidbody>();
    // A truck without a view gets one here, as FindOwner uses it without a test.
    netView = GetNode().GetOrAddComponent<NetworkView>();
    wheels = GetNode().GetComponentsInChildren<WheelModel>(Search::All);
    InstantiatePartsAndBodyMaterials();
    LoadBodyAndPartsColors();
    ListenForRemoteCalls();
    StartRoutine(InitIE());
}

Routine TruckMainSlave::InitIE() {
    co_await NextFrame();
    Init();
}

void TruckMainSlave::Init() {
    // Init may be called directly before the routine from Awake gets to it. The exchange sets the
    // flag and returns its old value, so whichever call comes second does nothing.
    if (std::exchange(isInitiated, true)) return;
    // Goes first, because LinkParts picks the wheels' layers by isNetViewMine, and so does the
    // branch at the end.
    FindOwner();
    LinkParts();
    const auto matchmaker = MultiplayerMatchmaker::Instance();
    if (matchmaker && Realtime::InRoom()) matchmaker->AddToTruckProxies(*this);
    isNetViewMine ? BecomeLocalTruck() : BecomeRemoteCopy();
}

void TruckMainSlave::FindOwner() {
    isNetViewMine = netView->IsMine();
    truckID = netView->ViewId();
    actorNumber = netView->OwnerActor();
    playerName = netView->OwnerNickname();
    // Only after playerName is set, since in a room SetName reads it from this truck.
    for (const auto& plate : GetNode().GetComponentsInChildren<LicensePlate>(Search::All))
        plate->SetName();
}

void TruckMainSlave::LinkParts() {
    Node& root = GetNode();
    // The truck's body comes first, then the joints' bodies of all its suspensions, front before
    // rear, fitted or not. The joint lists are filled by RecordStockState, so it must have run by
    // now.
    rigidbodies = {body};
    for (const FrontOrRear end : kBothEnds) {
        for (const Handle<SuspensionModel>& model : Suspensions(end)) {
            for (const SuspensionJoint& joint : model->suspensionJoints) {
                rigidbodies.push_back(joint.configurableJoint->GetComponent<Rigidbody>());
            }
        }
    }
    carController = GetComponent<CarController>();
    carDynamics = GetComponent<CarDynamics>();
    drivetrain = root.GetComponentInChildren<Drivetrain>();
    axles = root.GetComponentInChildren<Axles>();
    winch = root.GetComponentInChildren<Winch>(Search::All);
    truckCameras = root.GetComponentInChildren<TruckCameras>(Search::All);

    const LayerMaskBuilder::Numbers& felt = isNetViewMine ? kFeltByOwnWheels : kFeltByRemoteWheels;
    for (const Handle<WheelModel>& model : wheels)
        LayerMaskBuilder::AllowLayerOn(model->wheel->layerMask, felt);
    // The gate collider is optional, and is active only on the player's own truck.
    if (gateCollider) gateCollider->SetActive(isNetViewMine);
}

void TruckMainSlave::BecomeLocalTruck() {
    // Done before the cameras are looked at, so a truck without any is still selected.
    if (const auto master = TruckMainMaster::Instance()) master->selectedTruck = this;
    if (!truckCameras) return;
    truckCameras->netView = netView;
    truckCameras->Init();
}

void TruckMainSlave::BecomeRemoteCopy() {
    // The exchange empties the member as the cameras' node is destroyed, so later tests of
    // truckCameras find nothing.
    if (truckCameras) std::exchange(truckCameras, {})->GetNode().Destroy();
    const auto moveToRemoteLayer = [](Node& node) {
        // Nodes on other layers stay where they are, among them WheelOnly, which the wheels of
        // both sides feel.
        if (node.GetLayer() == Layer::TruckBody) node.SetLayer(Layer::RemoteBody);
        if (node.GetLayer() == Layer::TruckAxle) node.SetLayer(Layer::RemoteAxle);
    };
    // Also the suspensions that are not fitted yet: the truck's own wheels would stand on them.
    GetNode().Visit(moveToRemoteLayer, Search::All);
    GetNode().SetActive(false);
}

void TruckMainSlave::Update() {
    if (!isInitiated) return;
    dirt.Drive(Length(body->Velocity()), Time::Delta());
    ShowDirt();
}

void TruckMainSlave::NoteRestPoses(FrontOrRear end) {
    // The comparison gives index 0 for the front and 1 for the rear.
    std::vector<RestPose>& poses = restPoses[end != FrontOrRear::Front];
    // Another suspension may have been fitted since the last call, and only the joints of the
    // active one are to be kept.
    poses.clear();
    for (const SuspensionJoint& joint : ActiveSuspension(end).suspensionJoints) {
        Node& node = joint.configurableJoint->GetNode();
        poses.push_back({node, node.LocalPosition(), node.LocalRotation()});
    }
}

/// The joints will take their rest poses anew when the truck is shown, so the sag has to go, or the
/// truck would stand lower each time.
void TruckMainSlave::OnDisable() {
    ResetSuspensionJoints();
}

void TruckMainSlave::ResetSuspensionJoints() const {
    // Joins the lists of both ends into one walk. Until NoteRestPoses has run they are empty, and
    // nothing moves.
    for (const auto& [node, position, rotation] : restPoses | std::views::join) {
        if (node) node->SetLocalPose(position, rotation);
    }
}

void TruckMainSlave::OnDestroy() {
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    // Its successor may already have been set up.
    if (master && master->selectedTruck == this) master->isTruckLoaded = false;
}

const std::vector<Handle<SuspensionModel>>& TruckMainSlave::Suspensions(FrontOrRear end) const {
    return end == FrontOrRear::Front ? frontSuspensions : rearSuspensions;
}

// at() throws for an index outside the list, so the type index of this end must be valid before
// the call; NoteRestPoses depends on it too.
SuspensionModel& TruckMainSlave::ActiveSuspension(FrontOrRear end) const {
    const CurrentSuspensionOption& option = suspensionOption;
    return *Suspensions(end).at(end == FrontOrRear::Front ? option.frontSuspTypeIndex
                                                          : option.rearSuspTypeIndex);
}

// Both steps are dereferenced untested: bodyParts must be set, and its node must carry a
// CombineMeshes.
CombineMeshes& TruckMainSlave::Combiner() const {
    return *bodyParts->GetComponent<CombineMeshes>();
}

}  // namespace quib
