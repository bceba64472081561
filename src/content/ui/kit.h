/// The themed pieces from which screens are composed.
///
/// A screen is laid out by cutting: dock a slot to the window, put a card in it, and cut rows and
/// columns off what is left. Each piece fills the slot that it is given and returns the widget that
/// the game talks to.
///
///     Slot card = kit::Card(kit::Dock(kit::Screen(scene, "Sound"), "Dock", kit::kTopRight, {420,
///     230}), "Card"); kit::Title(card.Row(), "Sound", "volume_up"); settings.truck =
///     kit::SliderRow(card.Row(), "Truck", "Engine"); kit::Button(card.Row(), "Done", "Done",
///     kit::Look::Primary).onClick.Subscribe(...);
#pragma once

#include "content/ui/kit/basics.h"
#include "content/ui/kit/controls.h"
#include "content/ui/kit/slot.h"
#include "content/ui/kit/theme.h"
#include "content/ui/kit/windows.h"
