/// The details that every example of a truck has, whatever is bolted to it.
#pragma once

#include "content/trucks/body/hull.h"

namespace quib {

/// Grille, headlamps and indicators.
Shape Face(const Hull& hull);
/// Doors, handles, shut lines and the filler cap.
Shape SideTrim(const Hull& hull);
/// The tailgate, and the rear lamps but for their red lenses.
Shape TailTrim(const Hull& hull);
Shape BrakeLenses(const Hull& hull);
/// The middle of the number plate.
Vector3 PlatePosition(const Hull& hull);

/// Rails, cross members, gearbox, tank and exhaust, and an engine where it shows.
Shape Frame(const Hull& hull);
/// The end of the tail pipe.
Vector3 ExhaustPosition(const Hull& hull);
/// Where the engine draws its air without a snorkel.
Vector3 AirIntakePosition(const Hull& hull);

}  // namespace quib
