/*
 * Frees memory in two steps: a one-shot request has child meshes drop their main-memory data once
 * uploaded, then a routine on the manager releases unused resources a frame later. The handle of
 * the running routine is what keeps a second one from starting.
 */
#include "world/levels/unload_assets_manager.h"

#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace quib {

void UnloadAssetsManager::Unload() {
    const Handle<UnloadAssetsManager> manager = Instance();
    if (manager && !manager->operation.IsRunning())
        manager->operation = manager->StartRoutine(manager->UnloadIE());
}

Routine UnloadAssetsManager::UnloadIE() {
    co_await NextFrame();
    Resources::ReleaseUnused();
}

void UnloadMeshesFromMemory::Update() {
    // The request is cleared as it is read, so setting it once gives one pass.
    if (!std::exchange(doIt, false)) return;
    for (const Handle<Node>& child : GetNode().Children()) {
        const Handle<MeshRenderer> renderer = child->GetComponent<MeshRenderer>();
        if (!renderer || renderer->mesh->Data().vertices.empty()) continue;
        renderer->mesh->DropDataAfterUpload();
        // One that the device already has would never be uploaded again, and so never be freed.
        renderer->mesh->Edit();
    }
    UnloadAssetsManager::Unload();
}

void DontDestroyMainScene::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

}  // namespace quib
