#include "truck/truck_main_slave.h"

#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/scene.h"
#include "truck/parts/combine_meshes.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"

namespace quib {

void TruckMainSlave::Awake() {
    body = GetComponent<Rigidbody>();
    netView = GetComponent<NetworkView>();
    InstantiatePartsAndBodyMaterials();
    LoadBodyAndPartsColors();
}

void TruckMainSlave::Update() {
    if (!isInitiated) return;
    dirt.Drive(Length(body->Velocity()), Time::Delta());
    ShowDirt();
}

void TruckMainSlave::OnDestroy() {
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    // Its successor may already have been set up.
    if (master && master->selectedTruck == this) master->isTruckLoaded = false;
}

const std::vector<Handle<SuspensionModel>>& TruckMainSlave::Suspensions(FrontOrRear end) const {
    return end == FrontOrRear::Front ? frontSuspensions : rearSuspensions;
}

SuspensionModel& TruckMainSlave::ActiveSuspension(FrontOrRear end) const {
    const CurrentSuspensionOption& option = suspensionOption;
    return *Suspensions(end).at(end == FrontOrRear::Front ? option.frontSuspTypeIndex : option.rearSuspTypeIndex);
}

CombineMeshes& TruckMainSlave::Combiner() const {
    return *bodyParts->GetComponent<CombineMeshes>();
}

}  // namespace quib
