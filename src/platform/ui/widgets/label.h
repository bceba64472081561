#pragma once

#include <string>

#include "platform/ui/rect.h"
#include "platform/ui/text/text_layout.h"

namespace quib {

/// A text in its rectangle. One that is too long shrinks, and at last is cut off with an ellipsis.
/// A label without a size is as large as its text, and aligned on its node.
class UILabel final : public UIWidget {
public:
    std::string text;  ///< UTF-8; "\n" breaks the line.
    TextStyle style;
    Color shadow = kClear;  ///< Of a copy just below, which keeps the text legible over the world.

    /// The text as it is set now.
    const TextLayout& Layout() const;

    void Draw(Canvas& canvas) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };
    mutable Cache cache;
};

}  // namespace quib
