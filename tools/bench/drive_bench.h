/// The parts of the driving benchmark that have files of their own. Each plays its situations
/// through a truck's controls in the given application, and reports its figures.
#pragma once

#include "platform/application.h"

namespace quib {

void MeasureHandling(Application& application);
/// The stock truck in the worlds' deepest mud and water, in the real game.
void MeasureMudAndWater(Application& application);

}  // namespace quib
