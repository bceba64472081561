/// What a script can see of the running game. Nothing here changes it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace quib {

/// "A/B" is a node named B at any depth under one named A, and "text:Buy" is a label that reads so.
/// Of several matches, one that the player can see comes first, and then one that is active.
Handle<Node> FindForScript(const std::string& address);
/// Every match that is active, the nearest to the truck first.
std::vector<Node*> FindAroundTruck(const std::string& address);

/// Part of a screen that is drawn now; a node of the world is shown when it is active.
bool IsShown(Node& node);
/// In pixels.
Rect PlaceOnScreen(Node& node);
/// The texts of the labels that are shown on and under the node, one per line.
std::string TextOf(Node& node);

/// The areas whose middle a finger can reach now, in pixels.
std::vector<Rect> Touchables();

void PrintTree(Node& node, int depth, int indent = 0);
/// Every text that is shown, and everything that a finger can reach.
void PrintScreen();

/// Figures about the player's truck by name, such as "speed"; none while there is no truck.
std::map<std::string, float> TruckFigures(Vector3 mark);

}  // namespace quib
