/// The UI toolkit: widgets are components on nodes under a UIRoot.
///
/// A screen is measured in design units from the centre of the window, with Y up; the root decides
/// how many pixels a unit is. What comes later in the tree is drawn over what comes earlier, unless
/// a panel's depth says otherwise, and a touch goes to the topmost touchable rectangle under it.
/// Layout and touches work the same with or without a renderer.
#pragma once

#include "platform/ui/focus.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/label.h"
#include "platform/ui/widgets/popup_list.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/sprite.h"
