/*
 * Runs an endless routine that moves this node to the selected truck, draws the surroundings into
 * the cubemap and gives that to the body paint.
 */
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
    // Fails the interval test the first time, so the first photograph is not skipped.
    double takenAt = -kInfinity;
    while (true) {
        co_await Seconds(kInterval);
        const auto master = TruckMainMaster::Instance();
        if (!master || !master->selectedTruck) continue;

        const TruckMainSlave& truck = *master->selectedTruck;
        const Vector3 place = truck.GetNode().Position() + kUp * height;
        // This node stays where the last photograph was taken, so slow creeping adds up until it
        // counts as movement.
        const bool isSameView = Distance(place, GetNode().Position()) < stillDistance &&
                                Time::Now() < takenAt + stillInterval;
        const auto& paint = truck.PaintSlot(ColorType::Body).mat;
        // Paint that lacks this cubemap, as after a change of truck on the same spot, must not be
        // skipped.
        if (isSameView && paint && paint->Get<std::shared_ptr<Texture>>("_Skybox") == cubemap)
            continue;
        GetNode().SetPosition(place);
        Graphics::RenderCube(*GetComponent<Camera>(), *cubemap);
        takenAt = Time::Now();
        if (paint) paint->Set("_Skybox", cubemap);
    }
}

}  // namespace quib
