/// The waypoint. The player taps it onto the map, and it stands in the world until he gets there.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/singleton.h"

namespace quib {

class UIButton;
class UIWidget;

class NavMarker final : public Singleton<NavMarker> {
public:
    Handle<UIButton> placeOnOffButton;
    Handle<Node> markerOn;  ///< That button's two looks.
    Handle<Node> markerOff;
    Handle<UIButton> highlightButton;  ///< Lies over the map until it has been tapped.
    Handle<UIWidget> flasher;          ///< Pulses meanwhile.
    Handle<Node> markerIcon;           ///< A child of the map layer.
    Handle<Node> markerPhysical;       ///< In the world.
    float flashSpeed = 1;
    LayerMask layerMask = MaskOf(Layer::Ground);  ///< What it stands on.

    bool isMarkerPlaced = false;
    std::string world;  ///< Where it was placed; another world takes it away.

    void Toggle() { isPlaceOn ? TurnPlaceOff() : TurnPlaceOn(); }
    void TurnPlaceOn() { SetPlaceMode(true); }
    /// Also removes the waypoint.
    void TurnPlaceOff();
    void Place() { PutMarker(GetTouchPosition()); }
    /// At the world's x and z.
    void PutMarker(Vector2 place);
    void RemoveMarker() { SetPlaced(false); }
    /// The world's x and z under the finger.
    Vector2 GetTouchPosition() const;

    void Awake() override;
    void Update() override;

private:
    void SetPlaceMode(bool isOn);
    void SetPlaced(bool isPlaced);

    bool isPlaceOn = false;
};

/// On the trigger of the waypoint in the world.
class NavMarkerCollision final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quib
