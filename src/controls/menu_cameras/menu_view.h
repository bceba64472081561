/// The garage's views of a truck, and the text of its resource "/views".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/maths.h"

namespace quib {

struct MenuView {
    std::string ViewName;
    Vector3 HorizontalRotation;  ///< Euler angles of the rig's yaw.
    Vector3 VerticalRotation;    ///< Euler angles of its tilt.
    float Zoom = 0;              ///< The camera's place along its own axis, m; negative is back.
    Vector3 TargetPosition;      ///< What is looked at, in the rig's space.
};

/// Throws for a text that is not a views file.
std::vector<MenuView> ParseMenuViews(std::string_view text);
std::string MenuViewsText(const std::string& truckName, const std::vector<MenuView>& views);

}  // namespace quib
