/// Records its node's recent motion, and plays it back through the node's Animation.
#pragma once

#include "platform/animation.h"

namespace quib {

class ReplaySystem : public Component {
public:
    size_t maxKeyframesCount = 960;  ///< Older ones give way.
    /// Clearing this starts a replay. Recording goes on by itself when the replay ends.
    bool shouldRecord = true;

    void Play();
    void Stop();

    void FixedUpdate() override;

private:
    void Record();

    AnimationClip::Track recording;  ///< By real time.
    Quaternion lastRotation = kIdentity;
    bool playedOnce = false;  ///< Since recording last stopped.
};

}  // namespace quib
