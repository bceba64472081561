/*
 * Simulates its particles on the CPU and turns them into quads that face the camera, in a mesh
 * rebuilt for each Draw. Update turns the rate into whole particles through Emit, then ages and
 * moves them all and drops the expired ones. Draw only reads the particles, so it can run for
 * several viewpoints between two updates. Each call overwrites the same mesh, so a returned
 * Drawing shows its view only until the next Draw.
 */
#include "platform/render/particle_system.h"

#include "platform/physics/casts.h"
#include "platform/scene.h"

namespace quib {

void ParticleSystem::Emit(int count) {
    particles.reserve(maxParticles);
    const auto varied = [this](float value) {
        return value * (1 + random.Range(-variation, variation));
    };
    // A full system drops the rest of the request, and a count of zero or less emits nothing.
    for (; count > 0 && particles.size() < maxParticles; --count) {
        const Vector3 direction = GetNode().TransformDirection(
            Euler(Vector3(random.InsideUnitCircle() * spread, 0)) * kForward);
        // The random turn reaches a full half-circle either way once variation is 0.25; at 0.1 it
        // is 0.4 of that.
        particles.push_back({GetNode().Position(), carriedVelocity + direction * varied(startSpeed),
                             startColor, varied(std::min(startSize, maxStartSize)),
                             startRotation + random.Range(-kPi, kPi) * Clamp01(4 * variation),
                             varied(startLifetime)});
    }
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    owed += rate * seconds;
    Emit(FloorToInt(owed));
    // Keeps only the fraction: 1.5 owed emits one and leaves 0.5. Particles refused by a full
    // system are not owed again.
    owed -= std::floor(owed);

    bounds = {};
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += Physics::kGravity * (gravity * seconds);
        // The clamp stops a long frame from reversing the motion: drag 3 over 0.5 s would give a
        // factor of -0.5.
        particle.velocity *= Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        bounds.Enclose(
            Bounds::Around(particle.position, Vector3(particle.size * std::max(growth, 1.0f))));
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Drawing ParticleSystem::Draw(const Viewpoint& viewpoint) {
    constexpr float kFadeInShare = 0.08f;
    constexpr float kClearRadius = 2.5f;  // Around the camera, where one puff would fill the view.
    MeshData& data = quads.Edit();
    data.vertices.clear();
    data.indices.clear();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        float size = particle.size * Lerp(1, growth, std::sqrt(life));
        const float nearness = InverseLerp(size / 2, size / 2 + kClearRadius,
                                           Distance(particle.position, viewpoint.position));
        // Zero at birth, at the end of life and close to the camera, so such particles add no
        // quad.
        const float presence = Clamp01(life / kFadeInShare) * SmoothStep(1, 0, life) * nearness;
        if (presence <= 0) continue;
        const float opacity = isSolid ? 1 : presence;
        // The root makes the area follow the presence: at 0.25 the quad is half as wide and covers
        // a quarter.
        if (isSolid) size *= std::sqrt(presence);

        const Quaternion facing = viewpoint.rotation * glm::angleAxis(particle.rotation, kForward);
        const auto v = static_cast<uint32_t>(data.vertices.size());
        for (const Vector2 uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
            data.vertices.push_back({particle.position + facing * Vector3((uv - 0.5f) * size, 0),
                                     kUp, uv,
                                     particle.color.WithAlpha(particle.color.a * opacity)});
        }
        data.indices.insert(data.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    return {&quads};
}

}  // namespace quib
