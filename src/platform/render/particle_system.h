/// Small pictures that fly off along the node's forward direction, and then live in the world.
/// The start values count at the moment of emitting, so one system can serve many places.
#pragma once

#include "platform/random.h"
#include "platform/render/renderer.h"

namespace quib {

class ParticleSystem : public Renderer {
public:
    float startSpeed = 1;     ///< m/s.
    float startSize = 1;      ///< m.
    float startLifetime = 1;  ///< s.
    float startRotation = 0;  ///< rad.
    Color startColor = kWhite;
    float variation = 0.3f;   ///< The share by which speed, size and lifetime differ at random.
    float spread = 20;        ///< Half the angle of the cone, degrees.
    float rate = 0;           ///< Emitted by itself, per second.
    Vector3 carriedVelocity;  ///< Added to their own, m/s.
    float gravity = 0;        ///< The share of gravity that they feel.
    float drag = 0;           ///< The share of their speed that they lose per second.
    float growth = 1;         ///< Size at the end over size at the start.
    float maxStartSize = kInfinity;  ///< m.
    bool isSolid = false;  ///< Comes and goes by its size, where a cloud does by its opacity.
    size_t maxParticles = 400;

    ParticleSystem() { castsShadows = false; }

    void Emit(int count);
    size_t ParticleCount() const { return particles.size(); }

    void Update() override;
    Bounds WorldBounds() const override { return bounds; }
    Drawing Draw(const Viewpoint& viewpoint) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float rotation;
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> particles;
    float owed = 0;  ///< The fraction of a particle that `rate` has not emitted yet.
    Random random{1};
    Bounds bounds;
    Mesh quads;
};

}  // namespace quib
