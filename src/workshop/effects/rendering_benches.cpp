/*
 * Builds the same stack in two ways, so that a difference in the frame's figures comes from the
 * drawing: one bench makes a node for each copy and turns them one by one, the other turns a
 * single node and hands a list of matrices to an instanced renderer.
 */
#include "workshop/effects/rendering_benches.h"

#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {

void RotateObjects::Start() {
    for (int i = 0; i < objectsCount; ++i) {
        objects.emplace_back(GetNode().AddChild("Copy", objectTemplate))->Translate(PlaceOf(i));
    }
}

void RotateObjects::Update() {
    for (const Handle<Node>& object : objects) object->Rotate(kUp * rotationSpeed);
}

void RotateOneObjectDrawOthers::Start() {
    const auto main = GetNode().AddChild("Copy", objectTemplate).GetComponent<MeshRenderer>();
    std::vector<Matrix4> placements;
    placements.reserve(objectsCount);
    for (int i = 0; i < objectsCount; ++i) {
        // Taken once, in world space, and "Others" is no child of this node, so the instances stay
        // put while it turns.
        placements.push_back(Compose(GetNode().Position() + PlaceOf(i), GetNode().Rotation()));
    }
    auto& others = Scenes::CreateNode("Others").AddComponent<InstancedRenderer>();
    others.mesh = main->mesh;
    others.materials = main->materials;
    others.SetInstances(std::move(placements));
}

}  // namespace quib
