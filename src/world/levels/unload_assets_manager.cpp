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
    if (!std::exchange(doIt, false)) return;
    for (const Handle<Node>& child : GetNode().Children()) {
        if (const auto renderer = child->GetComponent<MeshRenderer>())
            renderer->mesh->DropDataAfterUpload();
    }
    UnloadAssetsManager::Unload();
}

void DontDestroyMainScene::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

}  // namespace quib
