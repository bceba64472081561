/// The winch, on a child of the truck's body. It is off, aiming, or placed.
///
/// While it aims, a tap or the cursor picks an anchor in the world. The rope then has a length, and
/// pulls like a stiff, damped spring once it is stretched beyond that, never harder than `maxPull`:
/// the throttle reels it in, in neutral or reverse the throttle pays it out, and otherwise it only
/// keeps the truck from rolling away. On another player's truck the rope is tied to that truck's
/// middle and keeps its length: it holds the two trucks apart by at most that much, by how they
/// move apart, and pulls only this truck, since the other one's own game moves it. Other players
/// see nothing of it. Its motor hums while the rope runs in or out.
#pragma once

#include "platform/physics.h"
#include "vehicle/winch/winch_fittings.h"

namespace quib {

class AudioSource;

class Winch : public Component, public WinchFittings {
public:
    /// The cursor with which a gamepad or the keys aim.
    struct WinchInput {
        Vector2 positionController;  ///< From the middle of the screen, in the interface's units.
        bool isCursorShown = false;
        bool isSetByController = false;  ///< The anchor is to go where the cursor is.

        /// Moves the cursor for one frame of a stick held at `delta`.
        void Set(Vector2 delta);
        /// Hiding it also takes it back to the middle.
        void ShowCursor(bool isShown);
        /// Where on the screen it points, pixels.
        Vector2 ScreenPoint() const;
        void Place() { isSetByController = true; }
    };

    float maxWinchDistance = 100;  ///< The longest aim and the longest rope, m.
    float winchSpeed = 5;          ///< Of reeling in, m/s.
    float maxSpeed = 10;           ///< No pull above this squared speed, m²/s².
    float maxPull = 2;             ///< The strongest pull, in the truck's weights.
    float ropeFrequency = 1;       ///< How briskly a taut rope brings the truck to its pace, Hz.
    Handle<AudioSource> motor;     ///< Its loop; without one the winch is silent.
    float motorVolume = 0.5f;      ///< While the rope runs at `winchSpeed`, 0..1.
    int lineSegments = 15;         ///< Points of the rope.
    LayerMask objectMask = 0;      ///< What the rope is lifted over.
    LayerMask winchPointMask = 0;  ///< What the aim can hit.

    WinchInput input;
    bool isActive = false;  ///< Aiming or placed.
    bool isPlaced = false;

    /// Whether the player has left the winch on the truck in the garage.
    static bool IsFitted();

    /// Does nothing unless the winch is fitted.
    void Toggle();
    void StartWinch();
    void EndWinch();
    /// Ends it, and shows its button as off.
    void Drop();
    /// While aiming, anchors the rope where the ray hits something that can hold it. A ray that
    /// hits nothing in reach tells the player so; ground that refuses an anchor says nothing.
    void PlaceAnchor(const Ray& ray);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// With the suspensions that are fitted, kg.
    float GetTruckMass() const;
    void Aim();
    /// Where a rope goes round the tree that has this crown.
    std::optional<RaycastHit> TrunkUnder(const Collider& crown) const;
    void TellMiss(const Ray& ray) const;
    /// Sets the motor's loop by how fast the rope ran since the last frame.
    void Hum();
    void LayRope();
    /// Where the rope is tied: on another truck it moves with that truck.
    Vector3 HookPoint() const;
    /// Reels or pays out as the controls say, and whether the rope is to pull in this step.
    bool RunsRope(float distance, Vector3 velocity);
    /// The rope's spring, as one step's impulse sees it.
    struct Spring {
        float perStretch;  ///< Speed of closing that each metre of stretch asks for, 1/s.
        float inertia;     ///< Opening speed that each N·s of pull takes away, with the give, 1/kg.
    };
    Spring Rope() const;
    /// How far the rope has to stretch to pull with this impulse while it opens at this speed, m.
    float StretchFor(float impulse, float opening) const;
    /// In one step, N·s.
    float StrongestPull() const;
    /// `velocity` is that of the drum, less that of the hook.
    void Pull(float distance, Vector3 velocity);

    Handle<Rigidbody> truckBody;
    Handle<Rigidbody> anchorBody;  ///< Another player's truck.
    bool isProxyTruck = false;     ///< The anchor is, or was, such a truck.
    float truckMass = 0;
    float ropeLength = 0;   ///< m.
    float ropeRun = 0;      ///< How far the rope has run in or out since the last frame, m.
    float hum = 0;          ///< The motor's share of full speed, smoothed.
    Vector3 pullDirection;  ///< Along the rope where it leaves the winch.
};

}  // namespace quib
