/// Frames the garage's views of a truck by hand, and writes them as that truck's views file.
///
/// A and D turn, W and S tilt, Q and Z zoom, the arrows and Page Up and Down move the target, X
/// saves the framing under a name, and C goes on to the next view. A gamepad does the same.
#pragma once

#include <filesystem>
#include <optional>

#include "controls/menu_cameras/menu_view.h"
#include "platform/scene/component.h"

namespace quib {

class MenuCameras;

class MenuCameraTool final : public Component {
public:
    Handle<MenuCameras> rig;
    std::string truckName;
    std::filesystem::path file;
    float rotationSpeed = 60;  ///< Degrees per second.
    float zoomSpeed = 2;       ///< m/s, also of the target.

    std::vector<MenuView> views;  ///< The file follows when their number changes.
    std::string viewName;         ///< Under which the framing is saved next.

    /// Without a file it begins with the rig's views, so that saving one loses none of the others.
    void Load();
    /// `addNew` first takes the present framing in, in place of any view of its name.
    void Save(bool addNew);

    void Start() override { Load(); }
    void Update() override;
    void OnGUI() override;

private:
    void Turn();
    void MoveTarget();
    void ShowNextView();

    std::optional<size_t> viewsCount;  ///< At the last load or save; none while the file is unread.
    int currentViewIndex = -1;
    bool showSaveDialog = false;
};

}  // namespace quib
