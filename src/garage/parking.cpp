#include "garage/parking.h"

#include "platform/physics.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"

namespace quib {

constexpr float kDropHeight = 2;  ///< m.

void PutAboveStartingPoint(TruckMainSlave& truck) {
    const LevelManager::StartingPoint start = LevelManager::GetLevelStartingPoint();
    truck.GetNode().SetPose(start.pos + kUp * kDropHeight, Euler(start.rot));
    for (const Handle<Rigidbody>& body : truck.GetNode().GetComponentsInChildren<Rigidbody>()) {
        if (body->IsKinematic()) continue;
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
}

void ParkAboveStartingPoint(TruckMainSlave& truck) {
    PutAboveStartingPoint(truck);
    Rigidbody& body = *truck.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY);
}

}  // namespace quib
