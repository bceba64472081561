/*
 * Matches parts to saved numbers through the digits in their names. A child whose name yields no
 * number is left out when the fitted parts are listed, and is hidden when a list is applied.
 */
#include "truck/body_parts.h"

#include "platform/text.h"

namespace quib {

std::optional<int> BodyPartNumber(std::string_view name) {
    constexpr std::string_view kDigits = "0123456789";
    name = name.substr(0, 5);
    // Without a digit the search gives npos, which min turns into the full length, so that an
    // empty text is left. "ab12_3" is cut to "ab12_" and gives 12.
    name.remove_prefix(std::min(name.find_first_of(kDigits), name.size()));
    return ParseInt(name.substr(0, name.find_first_not_of(kDigits)));
}

std::vector<int> FittedBodyParts(const Node& bodyParts) {
    std::vector<int> numbers;
    for (const Handle<Node>& part : bodyParts.Children()) {
        const std::optional<int> number = BodyPartNumber(part->name);
        if (number && part->IsActive()) numbers.push_back(*number);
    }
    return numbers;
}

void FitBodyParts(const Node& bodyParts, const std::vector<int>& numbers) {
    for (const Handle<Node>& part : bodyParts.Children()) {
        const bool isFitted = std::ranges::count(numbers, BodyPartNumber(part->name)) > 0;
        part->SetActive(isFitted);
        const Handle<WindowElement> glass = part->GetComponent<WindowElement>();
        if (glass && glass->window) glass->window->SetActive(isFitted);
    }
}

}  // namespace quib
