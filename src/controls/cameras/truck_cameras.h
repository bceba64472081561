/// The camera mounts of the player's truck. The gameplay camera rides the selected one, which alone
/// is active, so that only its behaviour runs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace quib {

class NetworkView;

class TruckCameras final : public Component {
public:
    static constexpr int kCabCameraIndex = 4;

    Handle<Node> onboardCameras;   ///< Holds the mounts that move with the truck.
    Handle<Node> offboardCameras;  ///< Holds those that move by themselves; Init detaches it.
    std::vector<Handle<Node>> allCameras;  ///< In the order of the camera numbers.
    Handle<NetworkView> netView;

    std::vector<Handle<Node>> activeCameras;  ///< The mounts that a step can reach.
    int cameraIndex = 0;                      ///< Of the selected mount in allCameras.
    Handle<Node> selectedCamera;
    Handle<Node> cameraMain;     ///< The gameplay camera's node.
    bool changeCameras = false;  ///< Asks for a step in the next frame.

    /// Selects "Follow". On another player's truck the set removes itself instead.
    void Init();
    /// A name that no mount has selects nothing.
    void SetCamera(std::string_view name);
    void SetCamera(Node& mount);
    void SetCurrentCamera();
    /// Goes on to the next camera that the player has not switched off.
    void IncrementCamera();
    void AddActiveCamera(std::string_view name);
    void RemoveActiveCamera(std::string_view name);

    void Update() override;
    void OnDestroy() override;

private:
    Handle<Node> FindMount(std::string_view name) const;
    void LeaveSelected();
    void SetCabEffects(bool isOn);
};

}  // namespace quib
