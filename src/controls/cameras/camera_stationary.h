/// A camera on a tripod by the track. It is put up again behind the truck when that has left it.
#pragma once

#include <deque>

#include "controls/cameras/camera_behaviour.h"

namespace quib {

class CameraStationary final : public CameraBehaviour {
public:
    /// Only Follow turns after the truck.
    enum class StationaryCameraType { Follow, NoFollowHigh, NoFollowLow, Roller };

    StationaryCameraType camType = StationaryCameraType::Follow;
    float speed = 8;                 ///< The share of its turn that it makes in a second.
    float turnOffDistance = 200;     ///< m.
    float followHeight = 2;          ///< Above the ground, m.
    float noFollowLowHeight = 0.5f;  ///< m.
    // It aims ahead of the truck by the truck's speed and distance, times these two.
    float leadSpeedMultiplier = 0.1f;
    float leadDistanceMultiplier = 0.15f;

    /// Lets the gameplay camera hear from the next frame on.
    void TurnAudioListenerOn() { StartRoutine(TurnAudioListenerOnIE()); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
    void Track();
    Routine TurnAudioListenerOnIE();

    std::deque<Vector3> positions;  ///< Where it is going to look, a frame apart.
};

}  // namespace quib
