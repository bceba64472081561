/// The pieces of the home screen that change between releases.
#pragma once

#include "content/description.h"
#include "content/ui/kit/slot.h"

namespace quib {

/// Four entries, one under another.
void AddNews(const Slot& slot);
/// `poll` holds its number, its question and the trucks to choose from.
void AddPoll(Slot card, const Description& poll);

}  // namespace quib
