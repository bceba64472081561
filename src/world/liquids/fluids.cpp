/*
 * Applies the forces of fluid volumes to rigid bodies at each physics step, in two independent
 * ways. One trigger attaches a force component to what enters and destroys it on exit; in between,
 * that component finds its body and pushes it by itself. The other trigger lists the colliders
 * inside, groups them by body, and works out lift and braking once per body. A separate component
 * feeds scroll offsets to the water shader.
 */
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

Vector3 CurrentAt(const Current& current, Vector3 place) {
    // An empty std::function throws when called, so an unset current is tested first and counts as
    // still.
    return current ? current({place.x, place.z}) : kZero;
}

}  // namespace

void FluidDragObject::OnTriggerEnter(Collider& other) {
    auto& force = other.GetNode().AddComponent<FluidDragForce>();
    force.SetFluidType(fluidType);
    force.current = current;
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
    // A new wobble comes about once in sixty steps and is held in between, so the push sways
    // rather than jitters.
    if (random.RangeInt(0, kStepsPerWobble) == 1) {
        for (int axis = 0; axis < 3; ++axis)
            randomDirection[axis] = random.Range(-1, 1) * forces.randomDirectionFactor;
    }
    constexpr Vector3 kAgainst{-1, 0, -1};
    const Vector3 velocity = rBody->Velocity() - CurrentAt(current, rBody->Position());
    // The threshold is squared, which spares a root: for mud, 3 means about 1.7 m/s. Wobble aside,
    // mud pushes with 400 N at 1 m/s, and with 2000 N from the threshold on.
    if (SqrLength(velocity) < forces.lowSpeedThreshold) {
        rBody->AddForce((velocity * kAgainst + randomDirection) * forces.lowSpeedMultiplier);
    } else {
        // Acts at the node, not at the body's centre, so it can turn the body too.
        rBody->AddForceAtPosition(
            (Normalize(velocity) * kAgainst + randomDirection) * forces.highSpeedMultiplier,
            GetNode().Position());
    }
}

void Buoyancy::FixedUpdate() {
    // Null handles must go first, since `bodyOf` dereferences each one.
    std::erase(floaters, nullptr);
    const auto bodyOf = [](const Handle<Collider>& collider) {
        return collider->AttachedRigidbody().Get();
    };
    for (auto entry = floaters.begin(); entry != floaters.end(); ++entry) {
        // A body is lifted once, by its first collider in the list, however many are in.
        Rigidbody* const body = bodyOf(*entry);
        if (!body || std::any_of(floaters.begin(), entry,
                                 [&](const auto& other) { return bodyOf(other) == body; }))
            continue;
        Bounds bounds;
        // Starting at `entry` misses nothing: the test above has shown that no earlier collider
        // has this body.
        for (auto other = entry; other != floaters.end(); ++other) {
            if (bodyOf(*other) == body) bounds.Enclose((*other)->WorldBounds());
        }
        Float(*body, bounds);
    }
}

void Buoyancy::Float(Rigidbody& body, const Bounds& bounds) const {
    const float height = bounds.Size().y;
    if (height <= 0) return;
    const Vector3 position = body.Position(), velocity = body.Velocity();
    const float under = Clamp01((SurfaceOver(position) - bounds.min.y) / height);

    const float weight = body.Mass() * -Physics::kGravity.y;
    // With the default densities the full lift is 1000 / 800 = 1.25 times the weight, so a body at
    // rest balances with 0.8 of its height under.
    const Vector3 lift = kUp * (weight * under * density / bodyDensity);
    const Vector3 through = velocity - CurrentAt(current, position);
    const Vector3 brake = -through * (body.Mass() * resistance * under);
    const Vector3 drag = -Normalize(velocity) * (SqrLength(velocity) * body.drag * body.Mass());
    body.AddForce(lift + brake + drag);
}

float Buoyancy::SurfaceOver(Vector3 place) const {
    // The probe starts 1000 m up, so that it meets the surface from above even when the body is
    // far under.
    const auto surface =
        Physics::Raycast(place + kUp * kProbeHeight, -kUp, kInfinity, MaskOf(GetNode().GetLayer()));
    return surface ? surface->point.y : 0;
}

void Buoyancy::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger() && other.AttachedRigidbody()) floaters.emplace_back(other);
}

void Buoyancy::OnTriggerExit(Collider& other) {
    const auto entry = std::ranges::find(floaters, &other);
    if (entry != floaters.end()) floaters.erase(entry);
}

void WaterFlow::Update() {
    const auto time = static_cast<float>(Time::Now());
    static const std::string kNames[] = {"_WaterLocalUvX", "_WaterLocalUvZ", "_WaterLocalUvNX",
                                         "_WaterLocalUvNZ"};
    // With the defaults, the first two values grow by 0.2 and the last two by 0.8 per unit of
    // time.
    for (int i = 0; i < 4; ++i) {
        Material::globals[kNames[i]] = time * (i < 2 ? UvRotateSpeed * UvRotateDistance
                                                     : UvBumpRotateSpeed * UvBumpRotateDistance);
    }
}

}  // namespace quib
