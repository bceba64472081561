#include "world/effects/reflection_camera.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {

void ReflectionCamera::Start() {
    GetComponent<Camera>()->SetEnabled(false);
    StartRoutine(RenderIE());
}

Routine ReflectionCamera::RenderIE() {
    constexpr float kInterval = 0.1f;
    while (true) {
        co_await Seconds(kInterval);
        const auto master = TruckMainMaster::Instance();
        if (!master || !master->selectedTruck) continue;

        const TruckMainSlave& truck = *master->selectedTruck;
        GetNode().SetPosition(truck.GetNode().Position() + kUp * height);
        Graphics::RenderCube(*GetComponent<Camera>(), *cubemap);
        if (const auto& paint = truck.PaintSlot(ColorType::Body).mat)
            paint->Set("_Skybox", cubemap);
    }
}

}  // namespace quib
