/*
 * Runs as two routines side by side: AddMeshCollider does the loading in stages, and Safety counts
 * the time since the last progress. They share loadTime, which each collider and each stage sets
 * back to zero, and the error label, whose text is kept up to date while it is hidden. The loaded
 * flag that is set midway releases the code waiting on SetupLevel.
 */
#include "world/levels/mesh_collider_scheduler.h"

#include "objectives/objective_manager.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/loading_world.h"
#include "shell/screen_fade.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr int kCollidersPerFrame = 5;
// Colliders fill the bar up to here; the stages that follow pass fixed values from 0.76667 to 1.
constexpr float kColliderShareOfBar = 0.7333f;

// A node without a CollisionSource must have a MeshRenderer with a mesh, for its positions and
// indices are copied into a new collision mesh.
std::shared_ptr<const CollisionMesh> CollisionMeshOf(const Node& node) {
    if (const auto source = node.GetComponent<CollisionSource>()) return source->mesh;
    const MeshData& drawn = node.GetComponent<MeshRenderer>()->mesh->Data();
    return std::make_shared<CollisionMesh>(drawn.Positions(), drawn.indices);
}

}  // namespace

void MeshColliderScheduler::Awake() {
    for (const Handle<Node>& parent : parentObjects)
        std::ranges::copy(parent->Children(), std::back_inserter(colliderObjects));
    LevelManager::SetTruckKinematic(true);
    // HideComplaints and both routines use this handle, so it is fetched before they start.
    loadingWorld = LevelManager::Instance()->loadingWorld->GetComponent<LoadingWorld>();
    HideComplaints();
    LevelManager::Instance()->ShowLoadingScreen();
    safetyRoutine = StartRoutine(Safety());
    StartRoutine(AddMeshCollider());
}

Routine MeshColliderScheduler::AddMeshCollider() {
    co_await NextFrame();
    loadingWorld->Reset();
    loadingWorld->Show();
    const int count = static_cast<int>(colliderObjects.size());
    for (int i = 0; i < count; ++i) {
        // Written before the work begins, so that if this object stalls, the label already holds
        // its index when Safety shows it.
        loadingWorld->error->text = fmt::format("Error: Stuck on index:{} in colliderObjects", i);
        Node& object = *colliderObjects[i];
        object.AddComponent<MeshCollider>().SetMesh(CollisionMeshOf(object)).material =
            SetupLevel::Instance()->dirt;
        // Waits at index 0, 5, 10 and so on, which spreads the cost of the colliders over many
        // frames and lets the bar be drawn.
        if (i % kCollidersPerFrame == 0) co_await NextFrame();
        // With 101 objects, index 50 gives 0.5 * 0.7333, about 0.37.
        loadingWorld->Increment(InverseLerp(0, count - 1, i) * kColliderShareOfBar);
        loadTime = 0;
    }

    BeginStage("ObjectiveManager.SetObjectivesAtLevelStart()", 0.76667f);
    ObjectiveManager::SetObjectivesAtLevelStart();
    co_await NextFrame();
    BeginStage("SetupLevel.Instance.isLevelLoaded", 0.8f);
    // LevelManager::HoldTruck waits for this, so it must come after the last collider.
    SetupLevel::Instance()->isLevelLoaded = true;
    BeginStage("the shader warm-up", 0.83334f);
    BeginStage("ScreenFade.Instance.ShowFader()", 0.86667f);
    ScreenFade::Instance()->ShowFader();
    BeginStage("the wait of one second", 0.9f);
    co_await Seconds(1);
    BeginStage("ScreenFade.Instance.FadeIn()", 0.93334f);
    ScreenFade::Instance()->FadeIn();
    AudioListener::volume = 1;
    BeginStage("loadingWorld.Reset()", 0.96667f);
    loadingWorld->Reset();
    BeginStage("hiding the loading screen", 1);
    loadingWorld->GetNode().SetActive(false);
    LevelManager::SetTruckKinematic(false);
    // The watchdog stops before the labels are hidden, or it could show one again afterwards.
    safetyRoutine.Stop();
    HideComplaints();
}

void MeshColliderScheduler::BeginStage(std::string_view name, float progress) {
    Log::Error("on {}", name);
    loadingWorld->Increment(progress);
    loadingWorld->error->text = fmt::format("Error: Stuck on {}", name);
    loadTime = 0;
}

// Both loops run on the same count. By default the warning shows at 60 seconds and the error at
// 120, not 60 and 120 more. Progress during the second loop restarts the count but doesn't hide
// the warning.
Routine MeshColliderScheduler::Safety() {
    for (; loadTime < maxLevelLoadTimeWarning; loadTime += Time::Delta()) co_await NextFrame();
    loadingWorld->warning->SetEnabled(true);
    for (; loadTime < maxLevelLoadTimeError; loadTime += Time::Delta()) co_await NextFrame();
    loadingWorld->error->SetEnabled(true);
}

void MeshColliderScheduler::HideComplaints() const {
    loadingWorld->warning->SetEnabled(false);
    loadingWorld->error->SetEnabled(false);
}

}  // namespace quib
