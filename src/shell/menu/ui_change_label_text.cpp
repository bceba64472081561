/*
 * Sets a label's text by its index in a list, and wraps the index round when cycling.
 */
#include "shell/menu/ui_change_label_text.h"

#include "platform/ui/widgets/label.h"

namespace quib {

void UIChangeLabelText::Awake() {
    strings.push_back(GetComponent<UILabel>()->text);
}

void UIChangeLabelText::ChangeText() {
    ChangeText(shouldCycle ? index : 0);
    // With three texts the index runs 0, 1, 2 and then 0 again.
    if (shouldCycle) index = (index + 1) % std::ssize(strings);
}

void UIChangeLabelText::ChangeText(int i) {
    GetComponent<UILabel>()->text = strings.at(i);
}

}  // namespace quib
