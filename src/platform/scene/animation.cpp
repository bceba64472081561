/*
 * Plays keyframed clips by writing local poses to the nodes below the component's own. Play
 * chooses a state by name, and each Update advances its time, evaluates the clip's tracks and
 * poses the nodes that they name. A clip that does not loop stops itself after its last pose.
 */
#include "platform/animation.h"

#include "platform/scene.h"

namespace quib {
namespace {

void Pose(Node& node, const AnimationClip::Track& track, float time) {
    Vector3 position = node.LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        const Curve& curve = track.position[axis];
        // An axis without keys keeps the node's present value.
        if (!curve.Keys().empty()) position[axis] = curve.Evaluate(time);
    }
    Quaternion rotation = node.LocalRotation();
    // The keys of w decide for all four curves. They are evaluated apart from each other, so the
    // result needs normalizing to be a rotation.
    if (const auto& [x, y, z, w] = track.rotation; !w.Keys().empty()) {
        rotation = glm::normalize(
            Quaternion(w.Evaluate(time), x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)));
    }
    node.SetLocalPose(position, rotation);
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    const auto include = [&](const Curve& curve) {
        // Relies on the keys being in order of time, with the latest at the back.
        if (!curve.Keys().empty()) length = std::max(length, curve.Keys().back().time);
    };
    for (const Track& track : tracks) {
        std::ranges::for_each(track.position, include);
        std::ranges::for_each(track.rotation, include);
    }
    return length;
}

void Animation::Play(const std::string& name) {
    if (!states.contains(name)) throw std::out_of_range("there is no animation " + name);
    // The time is left alone, so a state that another one interrupted goes on from where it was;
    // Stop is what rewinds.
    playing = name;
}

void Animation::Stop() {
    if (IsPlaying()) states.at(std::exchange(playing, "")).time = 0;
}

void Animation::Update() {
    if (!IsPlaying()) return;
    State& state = states.at(playing);
    const float length = state.clip->Length();
    // A clip of length zero cannot wrap around, so it poses once and stops.
    const bool loops = state.clip->loops && length > 0;
    state.time += Time::Delta() * state.speed;
    if (loops) state.time = Repeat(state.time, length);

    for (const AnimationClip::Track& track : state.clip->tracks) {
        // Looked up anew each frame, so nodes may come and go; a track without its node is
        // skipped.
        const Handle<Node> node = track.path.empty() ? GetNode() : GetNode().Find(track.path);
        if (node) Pose(*node, track, state.time);
    }
    if (!loops && state.time >= length) Stop();
}

}  // namespace quib
