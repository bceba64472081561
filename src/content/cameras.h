/// The cameras of the main scene, and the mounts that every truck carries for them.
#pragma once

#include <array>

#include "platform/scene/node.h"

namespace quib {

class GameplayCamera;

/// What the player calls each gameplay camera, in the order of their numbers.
inline constexpr std::array kCameraCaptions = {"Follow", "Wheel",    "Speed", "Trackside",
                                               "Cab",    "Overhead", "Orbit"};

/// `eye` is the driver's, in the truck's space.
void AddTruckCameras(Node& truck, Vector3 eye);
/// It is off until the player drives.
GameplayCamera& AddGameplayCamera(Node& scene);
void AddMenuCameras(Node& scene);

}  // namespace quib
