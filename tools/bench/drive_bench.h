/// The parts of the driving benchmark that have files of their own. Each plays its situations
/// through a truck's controls in the given application, and reports its figures.
#pragma once

#include "platform/application.h"

namespace quib {

void MeasureHandling(Application& application);
/// The stock ZEre and Vesp on the plain hook a post ahead with the winch, through the controls, and
/// let the rope pull them there against the handbrake. Prints the least steady pull, the slowest,
/// and how far either truck moves at the post while the throttle stays held.
void MeasureWinch(Application& application);
/// The stock truck in the worlds' deepest mud and water, in the real game.
void MeasureMudAndWater(Application& application);

}  // namespace quib
