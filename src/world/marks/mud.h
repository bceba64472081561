/// Slides the texture of a mud surface along with a body that wades through its trigger. The
/// surface is drawn by this node or the nearest one above it.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace quib {

class Material;
class Rigidbody;

class Mud : public Component {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { car = nullptr; }

private:
    std::shared_ptr<Material> material;
    Handle<Rigidbody> car;  ///< The last body that came in, until any goes out.
};

}  // namespace quib
