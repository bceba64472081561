/// The world's one goat that moves. It stands in for the goat that the truck is near and watches
/// the truck; when hit it tumbles as a rag doll and vanishes in a spiral. Once every goat has been
/// found it stays in the jail.
#pragma once

#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

struct AudioClip;
class Goat;
class Material;
class Rigidbody;
class Texture;

/// Gives the spiral another picture each time.
class GoatGet final : public Component {
public:
    std::vector<std::shared_ptr<Texture>> textures;
    std::shared_ptr<Material> mat;

    void Init() const;
};

class GoatMaster final : public Singleton<GoatMaster> {
public:
    Handle<Node> head;
    Handle<Node> spiral;      ///< Carries a GoatGet, and is not under the master.
    float timeTillDeath = 5;  ///< How long the spiral shows, s.
    std::vector<std::shared_ptr<const AudioClip>> sounds;

    /// False while it is still vanishing from the last goat.
    bool SetToSlave(Goat& slave);
    /// Hides it if it stands in for this goat.
    void Leave(const Goat& slave);
    /// A master that is vanishing goes there afterwards.
    void GoToJail(Node& jail);
    void TriggerHit(const Collider& truck);
    void ResetRigidbodies();
    std::shared_ptr<const AudioClip> GetAudioClip() const;

    void Awake() override;
    void Update() override;

private:
    struct Limb {
        Handle<Rigidbody> body;
        Vector3 position;  ///< At rest, relative to its parent.
        Quaternion rotation;
    };

    Routine Kill();
    void StandAt(const Node& place);

    std::vector<Limb> limbs;
    Handle<Goat> currentSlave;
    Handle<Node> home;  ///< The jail, once it has been sent there.
    bool isDying = false;
};

}  // namespace quib
