/// Remembers where the player left this truck in each world, puts it back there, and fetches it
/// home when it falls out of the world.
///
/// A location is saved as "x,y,z:ex,ey,ez", a position and Euler angles. One whose x and z are both
/// 0 stands for the world's starting point.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class SaveTruckLocation : public Component {
public:
    /// Saves only while the player drives.
    void SaveLocation();
    /// Puts the truck upright and clear of the ground: at its saved place, or in the garage mode at
    /// the menu cameras.
    void LoadLocation();

    void Update() override;
    void OnApplicationPause(bool) override { SaveLocation(); }

private:
    Routine Delay();
};

}  // namespace quib
