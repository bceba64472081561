/// The tags over other players' trucks. A tag shrinks and rises with distance, and turns into an
/// arrow on a circle around the middle of the screen while its truck is out of sight.
#pragma once

#include <vector>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class Camera;
class UILabel;
class UIRect;

/// One tag, on a child of a node in the middle of the screen.
class MultiplayerTruckPlayerNames final : public Component {
public:
    Handle<UIRect> namePlate;  ///< Grows with the name.
    Handle<UILabel> playerNameLabel;
    Handle<Node> mark;            ///< A guest's marker.
    Handle<Node> markHost;        ///< The host's.
    Handle<Node> arrowOffscreen;  ///< Points to the right at rest.

    struct Look {
        bool isHost = false;
        bool showsName = true;
        bool showsMarker = true;
    };
    void Show(const std::string& name, Vector3 truckPosition, const Camera& camera, Look look);

private:
    void PointAt(Vector3 direction, const Camera& camera);
};

class MultiplayerTruckPlayerNamesManager final
    : public Singleton<MultiplayerTruckPlayerNamesManager> {
public:
    std::vector<Handle<MultiplayerTruckPlayerNames>> truckPlayerNames;  ///< One for each seat.
    /// Cards that come in front of the trucks, such as an invitation to a race, which is glass: a
    /// name under it would read through it beside the name that it shows itself.
    std::vector<Handle<UIRect>> cards;

    void ShowPlayerNamesFromButton(bool shouldShow) { showNamesFromButton = shouldShow; }
    void ShowPlayerNamesFromHideUI(bool shouldShow) { showNamesFromHideUI = shouldShow; }
    void ShowPlayerMarkersFromButton(bool shouldShow) { showMarkersFromButton = shouldShow; }
    void ShowPlayerMarkersFromHideUI(bool shouldShow) { showMarkersFromHideUI = shouldShow; }

    int UpdateOrder() const override;
    void LateUpdate() override;

private:
    void SpreadTags();

    bool showNamesFromButton = true;
    bool showNamesFromHideUI = true;
    bool showMarkersFromButton = true;
    bool showMarkersFromHideUI = true;
};

}  // namespace quib
