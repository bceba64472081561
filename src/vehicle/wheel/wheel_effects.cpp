// What is seen of a wheel: its model, its marks, and what it throws up.
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/wheel/wheel.h"
#include "world/liquids/liquid_force_manager.h"

namespace quib {
namespace {

constexpr float kDustSpeed = 5;  ///< Of the tread, m/s.
constexpr int kChunksPerBurst = 5;

// The wheels share these particle systems, so place, direction and speed are set anew just before
// each burst.
void Emit(ParticleSystem& particles, Vector3 position, Vector3 direction, float speed, int count) {
    particles.GetNode().SetPose(position, LookRotation(direction));
    particles.startSpeed = speed;
    particles.Emit(count);
}

}  // namespace

void Wheel::Update() {
    if (model) CalcWheelMovement();
    const Handle<Skidmarks> marks = Skidmarks::Instance();
    if (!marks) return;
    CalcSkidmarks(*marks);

    // A paused game would pile up particles that never fly.
    const Handle<LiquidSplatter> splatter = LiquidSplatter::Instance();
    if (!marks->skidSmoke || !splatter || Time::Delta() == 0) return;
    // Counts frames, not seconds: with a particleDelayMax of 3, every fourth frame gets through.
    if (++particleDelay <= splatter->particleDelayMax) return;
    particleDelay = 0;
    if (isInMud) {
        SplashMud(*marks, *splatter);
    } else if (surface.isSkidSmoke) {
        RaiseDust(*marks);
    }
}

void Wheel::CalcWheelMovement() {
    // Wrapping to half a turn either way keeps the angle precise on a long drive: 3 rad plus 1 rad
    // becomes about -2.28.
    rotation = std::remainder(rotation + angularVelocity * Time::Delta(), 2 * kPi);
    // The angle feeds on itself, so one NaN would otherwise stay for good.
    if (!std::isfinite(rotation)) rotation = 0;
    if (drivetrain) {
        const float speed = Length(chassis->body->Velocity());
        bump = Lerp(bump, looks.Range(-1, 1) * drivetrain->wheelBumpiness,
                    Time::Delta() * speed * drivetrain->wheelBumpinessSpeed);
    }
    // A wheel in the air has its tread speed zeroed by LeaveGround, so it does not shake either.
    const Vector3 shake = chassis->GetNode().Up() * (wheelTireVelo < 1 ? 0 : bump);
    // The spin is applied innermost, so that the model turns about its own steered and cambered
    // axle instead of wobbling.
    model->SetLocalPose(-GetNode().InverseTransformDirection(shake),
                        Euler(0, SteerAngle(), camber + steering * caster) *
                            AngleAxis(rotation * kRadToDeg, kRight));
}

void Wheel::CalcSkidmarks(Skidmarks& marks) {
    // Dropping the index ends the strip, so the next skid starts a new one instead of being joined
    // to this.
    if (slipVelo <= slipVeloThreshold || !surface.isSkidMark || isInMud) {
        lastSkid = -1;
        return;
    }
    marks.MARK_WIDTH = width;
    // Only the slip above the threshold counts, so a mark starts faint: 6.5 m/s against a
    // threshold of 4 passes 2.5.
    lastSkid = marks.AddSkidMark(groundPoint, groundNormal, slipVelo - slipVeloThreshold, lastSkid);
}

void Wheel::SplashMud(Skidmarks& marks, const LiquidSplatter& splatter) const {
    const Vector3 velocity = chassis->body->Velocity();
    const float speed = Length(velocity);
    const float spin = std::abs(wheelTireVelo);
    const Vector3 outward = IsRight() ? GetNode().Right() : -GetNode().Right();
    // The floor on the spin leaves LookRotation an upward direction even when wheel and truck
    // stand still.
    const Vector3 direction = kUp * std::max(spin, 0.01f) * splatter.tireMudDirectionFactor +
                              outward * speed * splatter.vehicleMudDirectionFactor;
    const float throwSpeed =
        speed * splatter.vehicleSpeedMultiplier + spin * splatter.tireSpeedMultiplier;
    marks.mudSplat->startSize = (speed + spin) * splatter.sizeMultiplier;
    // The burst starts ahead by 0.05 s of travel, but at most 0.2 m, which is reached at 4 m/s.
    Emit(*marks.mudSplat, mudPoint + ClampLength(velocity * 0.05f, 0.2f), direction,
         Clamp(throwSpeed, 0, splatter.maxSpeed), splatter.mudEmitNumber);
}

void Wheel::RaiseDust(Skidmarks& marks) {
    const Node& truck = chassis->GetNode();
    const float overrun = std::abs(Length(chassis->body->Velocity()) - wheelTireVelo);
    // Sliding sideways throws next to nothing.
    const float churn =
        std::sqrt(Square(wheelTireVelo - wheelRoadVelo) + 0.001f * std::abs(wheelRoadVeloLat));
    // A purely sideways slide at 10 m/s makes a churn of only 0.1, so chunks need the tread to
    // slip lengthwise.
    if (churn > slipVeloThreshold) {
        Emit(*marks.chunks, groundPoint, -truck.Forward(), overrun, kChunksPerBurst);
    }
    // The speed is signed, so a tread that turns backwards raises no smoke; the chunks above do
    // not depend on this.
    if (wheelTireVelo <= kDustSpeed) return;

    // Follows the ground's speed, not the tread's: at 10 m/s it is 5 and the puffs measure 0.5 to
    // 2.5, while a wheel spinning on the spot gets size 0 and the shortest life.
    const float amount = 0.5f * absRoadVelo;
    ParticleSystem& smoke = *marks.skidSmoke;
    smoke.startSize = looks.Range(0.1f, 0.5f) * amount;
    smoke.startRotation = 0.01f * wheelTireVelo;
    smoke.startLifetime = Clamp(looks.Range(0.5f, 5) * amount * marks.energyMultiplier, 0.5f, 5);
    Emit(smoke, groundPoint, -truck.Forward() - truck.Up(), 0.25f * overrun, 1);
}

}  // namespace quib
