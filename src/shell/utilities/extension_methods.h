/// Vectors as text: their components joined by commas.
#pragma once

#include <string>
#include <string_view>

#include "platform/maths.h"

namespace quib {

class ExtensionMethods {
public:
    static std::string MyToString(Vector2 vector);
    static std::string MyToString(Vector3 vector);
    /// Further items are ignored. Too few, or one that is no number, throw.
    static Vector2 MyToVector2(std::string_view text);
    static Vector3 MyToVector3(std::string_view text);
};

}  // namespace quib
