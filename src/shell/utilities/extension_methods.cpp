/*
 * Writes vectors as comma-joined numbers and reads them back through one template, ParseVector,
 * whose N is the count of components that must be present.
 */
#include "shell/utilities/extension_methods.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/text.h"

namespace quib {
namespace {

template <int N>
VectorN<N> ParseVector(std::string_view text) {
    const std::vector<std::string> items = Split(text, ',');
    VectorN<N> vector;
    for (int i = 0; i < N; ++i) {
        // The index is tested first, so a short list gives nullopt instead of a read past its end:
        // "1,2" read as a Vector3 throws at i = 2.
        const auto number = i < std::ssize(items) ? ParseFloat(items[i]) : std::nullopt;
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, N));
        vector[i] = *number;
    }
    return vector;
}

}  // namespace

std::string ExtensionMethods::MyToString(Vector2 vector) {
    return FloatText(vector.x) + "," + FloatText(vector.y);
}

std::string ExtensionMethods::MyToString(Vector3 vector) {
    return MyToString(Vector2(vector)) + "," + FloatText(vector.z);
}

Vector2 ExtensionMethods::MyToVector2(std::string_view text) {
    return ParseVector<2>(text);
}

Vector3 ExtensionMethods::MyToVector3(std::string_view text) {
    return ParseVector<3>(text);
}

}  // namespace quib
