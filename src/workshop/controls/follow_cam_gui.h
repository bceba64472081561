/// Sliders that tune the follow camera of the player's truck.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quib {

class CameraFollow;
class UILabel;
class UISlider;

class FollowCamGui final : public Component {
public:
    struct Row {
        float CameraFollow::* field;
        float max;  ///< The value at the slider's end.
        Handle<UISlider> slider;
        Handle<UILabel> label;
    };

    std::vector<Row> rows;

    void Start() override;
};

}  // namespace quib
