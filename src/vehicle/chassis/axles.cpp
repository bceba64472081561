/*
 * Sorts a vehicle's wheels into lists by axle and for the whole vehicle. SetWheels does this on
 * waking, and CheckWheels warns at the start about an empty corner. The lists leave out missing
 * wheels, so code that walks them needs no gaps handled, whereas leftWheel and rightWheel can be
 * null.
 */
#include "vehicle/chassis/axles.h"

#include "platform/scene.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kMaxCamber = 10;
// In the same order as Corners, whose index picks the name.
constexpr const char* kCornerNames[] = {"front left", "front right", "rear left", "rear right"};

/// In the order of WheelPos.
std::array<Handle<Wheel>, 4> Corners(const Axles& axles) {
    return {axles.frontAxle.leftWheel, axles.frontAxle.rightWheel, axles.rearAxle.leftWheel,
            axles.rearAxle.rightWheel};
}

}  // namespace

void Axles::SetWheels() {
    for (int position = 0; const Handle<Wheel>& wheel : Corners(*this)) {
        if (wheel) wheel->wheelPos = static_cast<WheelPos>(position);
        // Counts missing wheels too, so without a front right wheel the rear left one is still 2.
        ++position;
    }
    // Emptied first, so that SetWheels can run again after a wheel changes without listing any
    // twice.
    allWheels.clear();
    ForEachAxle([this](Axle& axle) {
        axle.camber = Clamp(axle.camber, -kMaxCamber, kMaxCamber);
        axle.wheels = {axle.leftWheel, axle.rightWheel};
        std::erase(axle.wheels, nullptr);
        allWheels.insert(allWheels.end(), axle.wheels.begin(), axle.wheels.end());
    });
}

// The visitor gets the axles themselves and may edit them, but must not add to or remove from
// otherAxles during the walk.
void Axles::ForEachAxle(const std::function<void(Axle&)>& visit) {
    visit(frontAxle);
    visit(rearAxle);
    for (Axle& axle : otherAxles) visit(axle);
}

void Axles::CheckWheels() const {
    const auto corners = Corners(*this);
    // Finds the first empty corner only; wheels of otherAxles are not checked.
    const auto missing = std::ranges::find(corners, Handle<Wheel>());
    if (missing == corners.end()) return;
    Log::Warning("Veltrac: {} wheel not assigned  ({})", kCornerNames[missing - corners.begin()],
                 GetNode().name);
}

// Every handle in the list must be set, as in the lists that SetWheels builds.
float MeanOf(const std::vector<Handle<Wheel>>& wheels, float Wheel::* figure) {
    float sum = 0;
    for (const Handle<Wheel>& wheel : wheels) sum += (*wheel).*figure;
    return wheels.empty() ? 0 : sum / wheels.size();
}

}  // namespace quib
