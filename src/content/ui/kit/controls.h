/// The pieces that take touches. The node that takes them has the name given, and its parts are
/// its children "Icon", "Label" and so on.
#pragma once

#include <string>
#include <vector>

#include "content/ui/kit/slot.h"
#include "platform/ui.h"

namespace quib::kit {

enum class Look {
    Normal,
    Primary,  ///< The one thing that a screen is for.
    Danger,
    Plain,  ///< No plate until it is touched.
    Glass,  ///< Over the world.
};

/// The colour of text and icons on a button of this look.
Color InkOf(Look look);

/// A plate to put anything on; `Slot(*button.GetComponent<UIRect>())` is its face.
UIButton& BlankButton(const Slot& slot, std::string name, Look look = Look::Normal);
UIButton& Button(const Slot& slot, std::string name, std::string text, Look look = Look::Normal,
                 std::string icon = {});
/// An icon, over a caption if there is one.
UIButton& IconButton(const Slot& slot, std::string name, std::string icon, Look look = Look::Normal,
                     std::string caption = {});

/// An icon button of a tab bar. Playing its tweens forward marks it as the open one.
UIButton& Tab(const Slot& slot, std::string name, std::string icon, std::string caption);

struct StepperParts {
    UIButton& previous;
    UIButton& next;
    UILabel& caption;
    UILabel& value;
};
/// A captioned value between two arrows.
StepperParts Stepper(const Slot& slot, std::string name, std::string caption);

struct ListRowParts {
    UIButton& button;
    UISprite& icon;
    UILabel& title;
    UILabel& detail;  ///< Below the title, which moves up for it if it is not empty at first.
    UILabel& value;   ///< At the right.
};
ListRowParts ListRow(const Slot& slot, std::string name, std::string icon, std::string title,
                     std::string detail = {}, std::string value = {});

UISlider& Slider(const Slot& slot, std::string name);
/// A caption at the left and a slider at the right.
UISlider& SliderRow(Slot slot, std::string name, std::string caption);
/// A caption at the left and a switch at the right; the whole row takes the touch.
UIToggle& ToggleRow(const Slot& slot, std::string name, std::string caption);
/// Segments side by side, each named after its text, of which one is on. At first that is the
/// first.
std::vector<Handle<UIToggle>> Choice(const Slot& slot, std::string name,
                                     const std::vector<std::string>& options);
UIInput& TextField(const Slot& slot, std::string name, std::string placeholder);
UIPopupList& PopupList(const Slot& slot, std::string name, std::string prompt,
                       std::vector<std::string> items);

}  // namespace quib::kit
