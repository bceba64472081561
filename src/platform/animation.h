/// Keyframe animation: curves that drive the local pose of a node and of nodes under it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/scene/component.h"

namespace quib {

struct AnimationClip {
    /// A curve without keys leaves its part of the pose alone.
    struct Track {
        std::string path;               ///< Below the animated node; empty for that node itself.
        std::array<Curve, 3> position;  ///< x, y, z.
        std::array<Curve, 4> rotation;  ///< x, y, z, w of a quaternion; all four or none.
    };

    std::vector<Track> tracks;
    bool loops = false;

    /// The time of the last key, seconds.
    float Length() const;
};

/// Plays one of its named clips at a time, in scaled time.
class Animation : public Component {
public:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;   ///< Seconds into the clip.
        float speed = 1;  ///< Clip seconds per second.
    };

    std::map<std::string, State> states;

    /// Goes on from the state's time. Throws when there is no such state.
    void Play(const std::string& name);
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return !playing.empty(); }

    void Update() override;

private:
    std::string playing;
};

}  // namespace quib
