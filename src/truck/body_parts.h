/// A truck's body parts are the children of one node. Saved and sent lists name them by number.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace quib {

/// On a body part whose glass lies elsewhere in the truck, and comes and goes with it.
class WindowElement : public Component {
public:
    Handle<Node> window;
};

/// The first run of digits within the first five characters of a part's name.
std::optional<int> BodyPartNumber(std::string_view name);
/// The numbers of the parts that are switched on, whether or not the truck itself is.
std::vector<int> FittedBodyParts(const Node& bodyParts);
/// Shows the parts with these numbers and hides the others.
void FitBodyParts(const Node& bodyParts, const std::vector<int>& numbers);

}  // namespace quib
