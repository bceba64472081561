/*
 * Keeps hold of the body that entered and, while it moves fast enough, adds its motion to the
 * material's texture offset each frame.
 */
#include "world/marks/mud.h"

#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kMinSpeed = 1;          // m/s.
constexpr float kSlidePerMetre = 0.1f;  // Of the texture.

}  // namespace

void Mud::Start() {
    material = GetComponentInParent<Renderer>()->materials.at(0);
}

void Mud::OnTriggerEnter(Collider& other) {
    if (const Handle<Rigidbody> body = other.AttachedRigidbody()) car = body;
}

void Mud::Update() {
    if (!car || Length(car->Velocity()) <= kMinSpeed) return;
    // A velocity component of 5 m/s moves the texture by half its size in a second.
    const Vector2 slide = Vector2(car->Velocity()) * (Time::Delta() * kSlidePerMetre);
    material->SetTextureOffset(material->TextureOffset() + slide);
}

}  // namespace quib
