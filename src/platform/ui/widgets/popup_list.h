#pragma once

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets/label.h"

namespace quib {

/// A choice among texts. A click drops the list down over everything else, and the next click, on
/// an item or beside the list, closes it.
class UIPopupList : public Component, public PressListener {
public:
    std::vector<std::string> items;
    Handle<UILabel> label;  ///< Shows the choice, and lends the list its text style.
    Color background = kBlack;
    Color highlight = kWhite;  ///< The text of the chosen item.
    float cornerRadius = 0;    ///< Design units.
    Event<> onChange;

    /// The list whose change is being reported.
    static Handle<UIPopupList> Current() { return current; }

    /// Empty until something has been chosen.
    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);
    bool IsOpen() const { return static_cast<bool>(popup); }
    void Close();

    void Awake() override { GetComponent<UIRect>()->isTouchable = true; }
    void OnDisable() override { Close(); }
    void OnClick() override;

private:
    void BuildPopup(Node& node);
    void AddItem(Node& list, const std::string& item, Vector2 rowSize);

    static inline Handle<UIPopupList> current;

    std::string value;
    Handle<Node> popup;
};

}  // namespace quib
