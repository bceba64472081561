/// Small things that many parts of a truck are dressed with. Lamps shine along Z.
#pragma once

#include "content/trucks/coatings.h"

namespace quib {

/// A plate with rounded corners that stands between two depths along Z.
Shape Plaque(Vector2 min, Vector2 max, float round, float back, float front);
/// A raised rim around such a plate.
Shape Bezel(Vector2 min, Vector2 max, float round, float width, float back, float front);

/// Set into a panel at `center`.
Shape RoundLamp(Vector3 center, float radius, const Coating& lens = kClearLens);
/// In a bowl of its own, on a stalk that ends at `foot`.
Shape SpotLamp(Vector3 foot, float radius, const Coating& lens = kClearLens);
Shape LightBar(Vector3 center, float width);
/// A towing ring that hangs from a pin.
Shape Shackle(Vector3 pin);
/// Standing on the origin, with its broad sides towards Z.
Shape FuelCan(const Coating& coating);

}  // namespace quib
