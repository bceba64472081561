/// The colours, measures and text styles of every screen, from resources/theme.json.
#pragma once

#include "platform/color.h"
#include "platform/ui/text/typeface.h"

namespace quib {

struct TextRole {
    TextStyle style;
    Color color;
};

struct Theme {
    Color accent;    ///< The one colour that draws the eye.
    Color onAccent;  ///< Text and icons on it.
    Color text;
    Color mutedText;
    Color good;
    Color danger;
    Color panel;    ///< Cards and dialogs.
    Color glass;    ///< What lies over the world while driving.
    Color veil;     ///< Dims what is behind a dialog.
    Color control;  ///< Buttons and rows on a panel.
    Color well;     ///< Tracks and other hollows.
    Color edge;     ///< Hairlines.
    Color field;    ///< Text inputs, whose ink is black.
    Color popup;

    // In design units.
    float gap = 0;        ///< Between neighbours.
    float padding = 0;    ///< Inside a card.
    float margin = 0;     ///< From the edge of the safe area.
    float rowHeight = 0;  ///< Also the least that a finger can hit.
    float panelRadius = 0;
    float controlRadius = 0;

    TextRole hero;
    TextRole title;
    TextRole value;
    TextRole button;
    TextRole body;
    TextRole paragraph;
    TextRole caption;
};

const Theme& GetTheme();

}  // namespace quib
