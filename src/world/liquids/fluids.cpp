#include "world/liquids/fluids.h"

#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/scene.h"

namespace quib {
namespace {

struct FluidForces {
    float lowSpeedThreshold;    ///< A squared speed, m²/s².
    float lowSpeedMultiplier;   ///< N per m/s.
    float highSpeedMultiplier;  ///< N.
    float randomDirectionFactor;
};

/// By FluidType.
constexpr std::array<FluidForces, 3> kFluids = {
    {{3, 400, 2000, 2}, {4, 100, 1800, 1}, {1.5f, 3, 4, 0.1f}}};

constexpr int kStepsPerWobble = 60;
constexpr float kProbeHeight = 1000;

}  // namespace

void FluidDragObject::OnTriggerEnter(Collider& other) {
    other.GetNode().AddComponent<FluidDragForce>().SetFluidType(fluidType);
}

void FluidDragObject::OnTriggerExit(Collider& other) {
    for (const Handle<FluidDragForce>& force : other.GetNode().GetComponents<FluidDragForce>())
        force->Destroy();
}

void FluidDragForce::Start() {
    rBody = GetComponent<Rigidbody>();
    if (!rBody && GetNode().Parent()) rBody = GetNode().Parent()->GetComponent<Rigidbody>();
}

void FluidDragForce::FixedUpdate() {
    if (!rBody) return;
    const FluidForces& forces = kFluids.at(static_cast<size_t>(fluidType));
    Random& random = Random::Shared();
    if (random.RangeInt(0, kStepsPerWobble) == 1) {
        for (int axis = 0; axis < 3; ++axis)
            randomDirection[axis] = random.Range(-1, 1) * forces.randomDirectionFactor;
    }
    constexpr Vector3 kAgainst{-1, 0, -1};
    const Vector3 velocity = rBody->Velocity();
    if (SqrLength(velocity) < forces.lowSpeedThreshold) {
        rBody->AddForce((velocity * kAgainst + randomDirection) * forces.lowSpeedMultiplier);
    } else {
        rBody->AddForceAtPosition(
            (Normalize(velocity) * kAgainst + randomDirection) * forces.highSpeedMultiplier,
            GetNode().Position());
    }
}

void Buoyancy::FixedUpdate() {
    std::erase(floaters, nullptr);
    for (const Handle<Rigidbody>& body : floaters) {
        const Vector3 position = body->Position(), velocity = body->Velocity();
        const auto surface = Physics::Raycast(position + kUp * kProbeHeight, -kUp, kInfinity,
                                              MaskOf(GetNode().GetLayer()));
        const Vector3 size = body->GetComponent<Collider>()->WorldBounds().Size();
        if (size.x * size.y * size.z <= 0) continue;

        const float depth = (surface ? surface->point.y : 0) - position.y + 1;
        const float lift = depth / (body->Mass() * 1000 / size.x * size.y * size.z) * body->Mass();
        body->AddForce(kUp * lift - velocity * (Length(velocity) * body->drag * body->Mass()));
    }
}

void Buoyancy::OnTriggerEnter(Collider& other) {
    if (const auto body = other.GetComponent<Rigidbody>()) floaters.push_back(body);
}

void Buoyancy::OnTriggerExit(Collider& other) {
    // A body is listed once for each of its colliders, and floats until the last has left.
    const auto entry = std::ranges::find(floaters, other.GetComponent<Rigidbody>());
    if (entry != floaters.end()) floaters.erase(entry);
}

void WaterFlow::Update() {
    const auto time = static_cast<float>(Time::Now());
    static const std::string kNames[] = {"_WaterLocalUvX", "_WaterLocalUvZ", "_WaterLocalUvNX",
                                         "_WaterLocalUvNZ"};
    for (int i = 0; i < 4; ++i) {
        Material::globals[kNames[i]] = time * (i < 2 ? UvRotateSpeed * UvRotateDistance
                                                     : UvBumpRotateSpeed * UvBumpRotateDistance);
    }
}

}  // namespace quib
