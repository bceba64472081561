/// The look of what lies about in a world: coins, goats, and the jail that the goats end up in.
#pragma once

#include <memory>

#include "content/modeling/shape.h"
#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace quib {

class PickupModels {
public:
    PickupModels();

    /// Each stands on the ground at `place`.
    Node& AddCoin(Node& parent, int id, Vector3 place) const;
    Node& AddGoat(Node& parent, int id, Vector3 place) const;
    Node& AddJail(Node& parent, Vector3 place, Quaternion rotation) const;
    /// Hidden until a goat calls for it.
    void AddGoatMaster(Node& scene) const;

private:
    std::shared_ptr<Material> matte = Material::Make("lit");
    std::shared_ptr<Material> gold = Material::Make("lit", {{"_Gloss", 0.8f}, {"_Emission", 0.4f}});
    std::shared_ptr<Mesh> coin;
    std::shared_ptr<Mesh> goat;
};

}  // namespace quib
