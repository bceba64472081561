/*
 * Turns the sign each frame while the selected truck is less than 100 units away.
 */
#include "objectives/gates/gate_icons.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {

void GateIcons::Update() {
    constexpr float kReach = 100;
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    const Vector3 position = GetNode().Position();
    if (!truck || Distance(truck->GetNode().Position(), position) >= kReach) return;
    // The direction runs from the camera to the sign, so the sign's forward axis points away from
    // the viewer.
    if (const Handle<Camera> camera = Camera::Main())
        GetNode().SetRotation(LookRotation(position - camera->GetNode().Position()));
}

}  // namespace quib
