/// The pieces that only show something.
#pragma once

#include <string>

#include "content/ui/kit/slot.h"
#include "platform/ui.h"

namespace quib::kit {

UISprite& Box(const Slot& slot, std::string name, Color color,
              float cornerRadius = GetTheme().controlRadius);
/// `icon` is a Material icon's name. It is as large as the slot's shorter side.
UISprite& Icon(const Slot& slot, std::string name, std::string icon, Color color = GetTheme().text);
UILabel& Text(const Slot& slot, std::string name, std::string text,
              const TextRole& role = GetTheme().body, Align align = Align::Start);
/// Text with a shadow, for where there is no panel behind it.
UILabel& FloatingText(const Slot& slot, std::string name, std::string text,
                      const TextRole& role = GetTheme().body, Align align = Align::Center);
/// The heading of a card, on a node named "Title".
UILabel& Title(Slot slot, std::string text, std::string icon = {});
/// A caption at the left and a value at the right. Returns the value.
UILabel& ValueRow(const Slot& slot, std::string name, std::string caption, std::string value = {});
/// A hairline through the middle of the slot.
UISprite& Divider(const Slot& slot);
UIProgressBar& ProgressBar(const Slot& slot, std::string name);

}  // namespace quib::kit
