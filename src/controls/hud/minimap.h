/// The map of the current world, with the trucks, the objectives and their counters.
///
/// The world point (x, y, z) is drawn at (-x, -z) in the map layer. The layer's parent shrinks it
/// to design units and turns it upside down, which puts north at the top.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class UIButton;
class UILabel;
class UISlider;
class UITexture;
class UIWidget;

/// Marks the start of a gate run.
struct MinimapMarker {
    Handle<UIWidget> icon;
    Handle<UILabel> number;  ///< Shown while the map is zoomed in.
};

struct TruckMarkerArrow {
    Handle<Node> arrow;  ///< Points along its X axis.
    Handle<UILabel> playerNameLabel;
};

class Minimap final : public Singleton<Minimap>, public DragListener {
public:
    /// The colours of one kind of gate marker, by the objective's state.
    struct MarkerColors {
        Color fresh;
        Color completed;
        Color cashedOut;
    };

    static constexpr float kUnitsPerMetre = 0.2f;  ///< Fully zoomed out.
    static constexpr float kExtent = 2048;  ///< The side of a map picture, about the origin, m.

    Handle<Node> minimapObject;  ///< Everything that comes and goes with the map.
    Handle<Node> window;         ///< Clips the map, and takes the drags that pan it.
    Handle<Node> panner;         ///< A child of the window that carries the layer.
    Handle<Node> mapAndMarkers;  ///< The map layer.
    Handle<UITexture> mapSprite;
    Handle<Node> navMarker;                ///< The waypoint's icon.
    std::vector<TruckMarkerArrow> arrows;  ///< One for each player that a room can hold.
    std::vector<MinimapMarker> timedGateMarkers;
    std::vector<MinimapMarker> challengeGateMarkers;
    std::vector<Handle<Node>> collectableMarkers;
    MarkerColors timedColors;
    MarkerColors challengeColors;
    float playerNameOffset = 70;  ///< From an arrow to its name, m when fully zoomed out.
    /// Every arrow's shift along its own right, which is where it points, with its name; m when
    /// fully zoomed out. It brings the picture's point of balance onto the truck.
    float arrowOffset = 0;

    Handle<UILabel> remainingTimedLabel;
    Handle<UILabel> remainingChallengeLabel;
    Handle<UILabel> secretsLabel;
    Handle<UISlider> slider;  ///< The picture's opacity.
    Handle<UIButton> zoomIn;
    Handle<UIButton> zoomOut;
    Handle<UIButton> lockToArrow;  ///< Offered while the map is zoomed in.
    Handle<Node> locked;           ///< Its two looks.
    Handle<Node> unlocked;
    Handle<UIButton> playerNamesButton;  ///< Offered in a room.
    Handle<UIButton> playerMarkersButton;
    Handle<Node> playerNamesX;  ///< Shown while the names are off.
    Handle<Node> playerMarkersX;

    float currentScale = 1;  ///< The zoom: 1, 2 or 4.

    bool IsShown() const { return minimapObject->IsActive(); }
    void Show() { minimapObject->SetActive(true); }
    void Hide() { minimapObject->SetActive(false); }
    /// Hides the map, or shows it up to date.
    void Toggle();
    /// Brings the picture, the markers and the counters up to date, once the world has loaded.
    void Init() { StartRoutine(InitIE()); }

    void ZoomIn() { SetZoom(currentScale * 2); }
    void ZoomOut() { SetZoom(currentScale / 2); }
    void LockToArrow();
    void PlayerNamesShowHide();
    void PlayerMarkersShowHide();

    void SetTimedMarkersAndCount();
    void SetChallengeMarkersAndCount();
    void SetCollectableMarkersAndCount();
    void SetSecretMarkersAndCount();

    static Vector3 ToLayer(Vector3 world) { return {-world.x, -world.z, 0}; }

    void Start() override;
    void Update() override;
    bool WantsDrag() const override;
    void OnDrag(Vector2 delta) override;

private:
    Routine InitIE();
    void LoadMinimap();
    void ShowNumbers();
    void SetZoom(float scale);
    /// Puts this point of the map in the middle of the window; design units from the map's centre.
    void PanTo(Vector2 offset);
    void SliderChanged();
    void ShowArrow(const TruckMarkerArrow& arrow, const Handle<Node>& truck, bool isOwn,
                   bool isNamed);

    bool lockedToArrow = false;
    bool playerNamesAreOn = true;
    /// Moves down the names of players who drive close together, which would run into one another.
    void SpreadNames();

    bool playerMarkersAreOn = true;
};

}  // namespace quib
