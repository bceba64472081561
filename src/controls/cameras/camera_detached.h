/// Keeps the distance, pitch and roll with which its mount was built, and turns only with the
/// truck's heading.
#pragma once

#include "controls/cameras/camera_behaviour.h"

namespace quib {

class CameraDetached final : public CameraBehaviour {
public:
    void Awake() override;
    void Update() override;

private:
    Vector3 startingDirection;  ///< From the truck, in its axes.
    Vector3 startingAngles;
};

}  // namespace quib
