#include "workshop/experiments/replay_system.h"

#include "platform/scene.h"

namespace quib {
namespace {

/// The same curve from time 0 on, so that a replay does not wait for what has been forgotten.
Curve Rewound(const Curve& curve) {
    std::vector<Vector2> points;
    for (const Curve::Key& key : curve.Keys())
        points.emplace_back(key.time - curve.Keys().front().time, key.value);
    return Curve::Linear(points);
}

}  // namespace

void ReplaySystem::FixedUpdate() {
    if (shouldRecord) return Record();
    if (GetComponent<Animation>()->IsPlaying()) return;
    // Each pause in recording plays the recording once, and the next pause plays it again.
    if (std::exchange(playedOnce, false)) {
        shouldRecord = true;
    } else {
        Play();
    }
}

void ReplaySystem::Record() {
    const auto add = [this](Curve& curve, float value) {
        curve.AddKey({static_cast<float>(Time::RealNow()), value});
        if (curve.Keys().size() > maxKeyframesCount) curve.RemoveKey(0);
    };
    // Of a rotation's two quaternions, the one that a curve can reach from the last.
    const Quaternion rotation = GetNode().LocalRotation();
    lastRotation = rotation * Sign(glm::dot(rotation, lastRotation));
    const Vector4 parts(lastRotation.x, lastRotation.y, lastRotation.z, lastRotation.w);
    for (int i = 0; i < 3; ++i) add(recording.position[i], GetNode().LocalPosition()[i]);
    for (int i = 0; i < 4; ++i) add(recording.rotation[i], parts[i]);
}

void ReplaySystem::Play() {
    playedOnce = true;
    const auto clip = std::make_shared<AnimationClip>();
    AnimationClip::Track& track = clip->tracks.emplace_back();
    std::ranges::transform(recording.position, track.position.begin(), Rewound);
    std::ranges::transform(recording.rotation, track.rotation.begin(), Rewound);
    Animation& player = *GetComponent<Animation>();
    player.states["clip"] = {clip};
    player.Play("clip");
}

void ReplaySystem::Stop() {
    shouldRecord = true;
    GetComponent<Animation>()->Stop();
}

}  // namespace quib
