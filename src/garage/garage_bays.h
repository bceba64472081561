/// The row of bays beside the one where the player's truck stands in the garage. The trucks that
/// are not being driven are parked in them for show, and the bay camera slides the garage's view
/// along the row. The camera rig stands at the pad, so the view is on the pad while the part of the
/// rig that the bay camera moves is at rest.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class GarageDragCamera;

class GarageBays : public Component {
public:
    Handle<Node> pad;                 ///< The centre of the bay where the player's truck stands.
    std::vector<Handle<Node>> bays;   ///< The others, from the nearest to the pad outwards.
    std::vector<std::string> trucks;  ///< Parked in the bays in this order, but for the driven one.
    /// The share of the way back to the pad that the view makes in a second once it is left.
    float damping = 5;

    /// Parks the trucks and gives the bay cameras the row, ordered along their own x.
    void Start() override;
    /// Parks them again when the player has taken another truck; the one that he leaves is made
    /// again, as he may have changed it.
    void Update() override;
    /// Glides the view back to the pad while no bay camera is on. Then the trucks that stand
    /// between the garage's camera and the player's truck are hidden.
    void LateUpdate() override;
    /// Leaving the garage puts the view back on the pad at once.
    void OnDisable() override;
    void OnDestroy() override;

    /// A copy of a truck's model that only shows it, set up as the player last saved it: nothing
    /// in it moves, collides or is heard. It stands on its wheels at the node's place.
    static Handle<Node> ParkModel(const std::string& truckName, Node& place);

private:
    void Park();
    /// Hides the parked trucks that stand in the way, and draws all but the one looked at coarser.
    void ShowParked();
    void Coarsen(size_t truck, float coarseness);

    std::vector<Handle<Node>> parked;    ///< One for each truck.
    std::vector<bool> isParked;          ///< Each in a bay, rather than driven or left out.
    std::vector<float> drawnCoarseness;  ///< Of each parked truck's meshes; 0 before it is set.
    std::string parkedFor;               ///< The truck that was driven when they were parked.
    std::vector<Handle<GarageDragCamera>> cameras;
};

}  // namespace quib
