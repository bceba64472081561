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
    // Per frame, as a frame is what a key or a stick is read for.
    float rotationSpeed = 1;  ///< Degrees per frame.
    float zoomSpeed = 0.04f;  ///< m per frame, also of the target.

    std::vector<MenuView> views;  ///< The file follows when their number changes.
    std::string viewName;         ///< Under which the framing is saved next.
    /// The view shown last. Setting it apart from `savedViewIndex` also moves on to the next view.
    int currentViewIndex = -1;

    /// Without a file it begins with the rig's views, so that saving one loses none of the others.
    void Load();
    /// `addNew` first takes the present framing in, in place of any view of its name.
    void Save(bool addNew);

    /// Reads the file a moment after coming on, once the truck that names it has been chosen.
    void OnEnable() override { StartRoutine(Delay()); }
    void Update() override;
    void OnGUI() override;

private:
    void Turn();
    void MoveTarget();
    void ShowNextView();
    Routine Delay();

    std::optional<size_t> viewsCount;  ///< At the last load or save; none while the file is unread.
    int savedViewIndex = -1;
    bool showSaveDialog = false;
};

}  // namespace quib
