/// The singleton of a world's scene: its light and air, what the objectives and the garage need of
/// it, and the flag that everything else waits for.
#pragma once

#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class Material;
struct PhysicMaterial;

class SetupLevel : public Singleton<SetupLevel> {
public:
    /// The sun shines this many degrees to the right of the starting point's heading.
    static constexpr float kSunBearing = 150;

    std::shared_ptr<Material> redGate, greenGate, yellowGate, whiteGate, orangeGate, blueGate;
    Handle<Node> nextGateArrow;
    Handle<Node> goatJail;
    std::shared_ptr<const PhysicMaterial> dirt;  ///< Of every collider that the loader adds.
    Handle<Node> home;                           ///< Shown in the garage mode.
    std::vector<Handle<Node>> homeObjects;       ///< The same.
    Handle<Node> rv;                             ///< Shown while driving.

    std::shared_ptr<Material> skyBox;  ///< With none, the environment stays as it is.
    Color skyBoxTint = kWhite;
    Color sunLight = kWhite;
    float lightIntensity = 1;
    Color ambientSkyLight;
    Color ambientEquatorLight;
    Color ambientGroundLight;
    float fogDensity = 0.002f;  ///< Per metre.
    Color fogColor;

    bool isLevelLoaded = false;  ///< Set once the world can be driven on, and never cleared.

    /// False also while there is no world.
    static bool IsLoaded() { return Instance() && Instance()->isLevelLoaded; }

    void TurnOnHomeObjects() { ShowHomeObjects(true); }
    void TurnOffHomeObjects() { ShowHomeObjects(false); }
    void SetEnvironmentDetails() const;

    void Awake() override;

private:
    void ShowHomeObjects(bool areShown);
};

}  // namespace quib
