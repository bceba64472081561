/// The camera rig of the garage. Its node stands where the truck is shown, and under it hang, each
/// under the one before, the target, the yaw, the tilt, the zoom and the camera.
#pragma once

#include <string>
#include <vector>

#include "controls/menu_cameras/menu_view.h"
#include "platform/layers.h"
#include "platform/scene/singleton.h"

namespace quib {

class MenuCameras : public Singleton<MenuCameras> {
public:
    Handle<Node> target;
    Handle<Node> horizRotation;
    Handle<Node> vertRotation;
    Handle<Node> zoom;
    Handle<Node> cam;
    float damping = 5;  ///< The share of the way that a glide makes in a second.
    LayerMask mask = MaskOf(Layer::Ground);  ///< What the camera stays above.

    std::vector<MenuView> views;    ///< The current truck's.
    std::string currentCameraName;  ///< The view last asked for.

    /// Reads the truck's "/views". Throws when that is missing or damaged.
    void Load(const std::string& truckName);
    /// Glides to a view. A name that the truck has no view for only stops the glide.
    void ChangeCamera(const std::string& cameraName);
    void TurnOn();
    void TurnOff();

    void OnEnable() override;

private:
    Routine MoveCamera(MenuView view);
    void MoveTowards(const MenuView& view, float share);

    RoutineHandle currentMoveCamera;
};

}  // namespace quib
