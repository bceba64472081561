/*
 * Acts each frame on the renderer of the component's own node. One component slides a texture
 * offset with the clock, one holds its first material in an early queue, and two wait for a flag,
 * which they clear as they do their work once. Both queue components go through MoveToQueue.
 */
#include "world/effects/surface_tweaks.h"

#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {
namespace {

// The renderer gets a copy of its own before the queue changes, so others that share the material
// keep theirs. The early return stops RenderOrder from copying anew in each frame.
void MoveToQueue(std::shared_ptr<Material>& material, int queue) {
    if (material->queue == queue) return;
    material = std::make_shared<Material>(*material);
    material->queue = queue;
}

}  // namespace

void PlaneMovingDust::LateUpdate() {
    const float sway =
        PingPong(static_cast<float>(Time::Now()) * uvAnimationRate, amountofmovement);
    const Handle<Renderer> renderer = GetComponent<Renderer>();
    if (renderer->IsEnabled()) renderer->GetMaterial().SetTextureOffset({sway > 1 ? -1 : sway, 0});
}

void SetRenderQueue::Update() {
    if (!std::exchange(set, false)) return;
    auto& materials = GetComponent<Renderer>()->materials;
    for (size_t i = 0; i < std::min(materials.size(), m_queues.size()); ++i) {
        MoveToQueue(materials[i], m_queues[i]);
    }
}

void RenderOrder::Update() {
    constexpr int kFirstQueue = -4000;
    MoveToQueue(GetComponent<Renderer>()->materials.at(0), kFirstQueue);
}

void UVMod::Update() {
    constexpr float kRepeatsPerMetre = 0.2f;
    if (!std::exchange(doIt, false)) return;
    for (Vertex& vertex : GetComponent<MeshRenderer>()->mesh->Edit().vertices) {
        // At 0.2 repeats per metre a vertex at x = 5 gets u = 1.
        vertex.uv = Vector2(vertex.position) * kRepeatsPerMetre;
    }
}

}  // namespace quib
