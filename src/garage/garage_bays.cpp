#include "garage/garage_bays.h"

#include <algorithm>

#include "controls/menu_cameras/menu_cameras.h"
#include "garage/garage_drag_camera.h"
#include "persistence/save_manager.h"
#include "platform/clock.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kAtPad = 0.005f;  ///< m.
/// Outside the bay camera's screen, a parked truck that stands this much nearer to the camera than
/// what it looks at is hidden, as it would stand in the way of the player's truck.
constexpr float kClearance = 1;  ///< m.

/// The parked trucks that the view is not on stand only to be looked past, and this many times
/// coarser than other meshes they still read as they are. Drawn finer, the row would make the
/// garage the slowest screen of the game.
constexpr float kAsidesCoarseness = 3;
/// A parked truck whose bay is this near to the point that the view is on is the one looked at,
/// and is drawn as finely as the player's.
constexpr float kInViewReach = 2;  ///< m.

constexpr float kShadowDarkness = 0.55f;
constexpr float kShadowFade = 0.5f;    ///< Beyond the truck's outline, m.
constexpr float kShadowInset = 0.35f;  ///< Inside it, where the shadow is darkest, m.
constexpr float kShadowLift = 0.03f;   ///< Above the ground, m, to stay clear of the paint on it.

/// Leaves only what shows of a truck. What it does not show now, such as the parts that it has not
/// fitted, is not kept, and its winch is stowed.
void KeepLooks(Node& model) {
    std::vector<Handle<Node>> unseen;
    model.Visit(
        [&](Node& node) {
            if (!node.IsActive()) unseen.push_back(node);
        },
        Search::All);
    for (const Handle<Node>& node : unseen) {
        if (node) node->DestroyNow();
    }
    for (const Handle<Component>& component :
         model.GetComponentsInChildren<Component>(Search::All)) {
        if (!component) continue;
        if (const auto winch = component.As<Winch>()) winch->ShowRope(false);
        if (!component.As<MeshRenderer>()) component->DestroyNow();
    }
}

/// What the truck covers, in its own frame.
Bounds Footprint(Node& model) {
    Bounds covered;
    for (const Handle<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds local = renderer->mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point(corner & 1 ? local.max.x : local.min.x,
                                corner & 2 ? local.max.y : local.min.y,
                                corner & 4 ? local.max.z : local.min.z);
            covered.Enclose(model.InverseTransformPoint(renderer->GetNode().TransformPoint(point)));
        }
    }
    return covered;
}

/// Casting a real shadow from a parked truck costs as much as drawing it; a soft dark patch under
/// it costs nothing, and sets it on the ground as well.
void AddShadow(Node& model, const Bounds& covered) {
    MeshData patch;
    const float y = covered.min.y + kShadowLift;
    const auto ring = [&](float grow, float alpha) {
        const Vector2 low = Vector2(covered.min.x, covered.min.z) - grow;
        const Vector2 high = Vector2(covered.max.x, covered.max.z) + grow;
        for (const Vector2 corner : {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)})
            patch.vertices.push_back({{corner.x, y, corner.y}, kUp, {}, kBlack.WithAlpha(alpha)});
    };
    ring(-kShadowInset, kShadowDarkness);
    ring(kShadowFade, 0);
    patch.indices = {0, 1, 2, 0, 2, 3};
    for (uint32_t side = 0; side < 4; ++side) {
        const uint32_t next = (side + 1) % 4;
        patch.indices.insert(patch.indices.end(), {side, side + 4, next + 4, side, next + 4, next});
    }
    const std::shared_ptr<Material> material = Material::Make("unlit", {}, Blend::Alpha);
    material->isTwoSided = true;
    MeshRenderer::Add(model.AddChild("Shadow"), std::make_shared<Mesh>(std::move(patch)), material)
        .castsShadows = false;
}

}  // namespace

Handle<Node> GarageBays::ParkModel(const std::string& truckName, Node& place) {
    const Handle<Node> model = Resources::Instantiate(truckName + "/" + truckName, place);
    if (!model) return {};
    // The configurator sets it up as it was saved, before a frame has passed, so the copy has not
    // yet begun to act as a truck.
    const auto master = TruckMainMaster::Instance();
    if (const auto truck = model->GetComponent<TruckMainSlave>(); truck && master) {
        truck->LinkParts();
        master->SetupTruckConnectionsForOtherPlayers(*truck,
                                                     SaveManager::FindLook(*truck, truckName));
    }
    KeepLooks(*model);
    for (const Handle<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>())
        renderer->castsShadows = false;
    const Bounds covered = Footprint(*model);
    if (covered.IsEmpty()) return model;
    model->SetLocalPosition(model->LocalPosition() - kUp * covered.min.y);
    AddShadow(*model, covered);
    // Their coarser levels are made meanwhile, and not in the first frames of the garage.
    for (const Handle<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh) Graphics::Prepare(*renderer->mesh);
    }
    return model;
}

void GarageBays::Start() {
    for (const std::string& name : trucks)
        parked.push_back(bays.empty() ? Handle<Node>() : ParkModel(name, *bays.front()));
    Park();

    std::vector<Handle<Node>> row = bays;
    row.push_back(pad);
    cameras = Scenes::FindAll<GarageDragCamera>(Search::All);
    std::erase_if(cameras,
                  [](const Handle<GarageDragCamera>& camera) { return !camera->draggableCamera; });
    for (const Handle<GarageDragCamera>& camera : cameras) {
        const Handle<Node> rig = camera->draggableCamera->Parent();
        const auto x = [&](const Handle<Node>& bay) {
            return rig ? rig->InverseTransformPoint(bay->Position()).x : bay->Position().x;
        };
        std::ranges::sort(row, std::ranges::greater(), x);
        camera->centerOfBays = row;
    }
}

void GarageBays::Update() {
    if (const auto master = TruckMainMaster::Instance();
        master && master->currentTruckName != parkedFor)
        Park();
}

void GarageBays::Park() {
    const auto master = TruckMainMaster::Instance();
    // The truck that comes back to its bay may have been changed while it was driven.
    for (size_t i = 0; i < trucks.size(); ++i) {
        if (trucks[i] != parkedFor || !parked[i]) continue;
        parked[i]->DestroyNow();
        parked[i] = ParkModel(trucks[i], *bays.front());
    }
    // None, so that the next look at the row sets the models made again as well.
    drawnCoarseness.assign(trucks.size(), 0);
    parkedFor = master ? master->currentTruckName : "";
    isParked.assign(trucks.size(), false);
    size_t bay = 0;
    for (size_t i = 0; i < trucks.size(); ++i) {
        if (!parked[i] || trucks[i] == parkedFor || bay >= bays.size()) continue;
        isParked[i] = true;
        parked[i]->SetParent(bays[bay++], false);
    }
}

void GarageBays::ShowParked() {
    const auto rig = MenuCameras::Instance();
    const bool isBrowsing =
        std::ranges::any_of(cameras, [](const Handle<GarageDragCamera>& camera) {
            return camera && camera->IsActiveAndEnabled();
        });
    const Vector3 eye = rig ? rig->cam->Position() : kZero;
    const Vector3 sight = rig ? rig->target->Position() - eye : kZero;
    const float targetDepth = glm::length(sight);
    const Vector3 lookedAt = rig ? eye + rig->cam->Forward() * targetDepth : kZero;
    for (size_t i = 0; i < trucks.size(); ++i) {
        if (!parked[i]) continue;
        const Vector3 bay = parked[i]->Parent()->Position();
        const bool isInTheWay = !isBrowsing && targetDepth > 0 &&
                                glm::dot(bay - eye, sight) / targetDepth < targetDepth - kClearance;
        parked[i]->SetActive(isParked[i] && !isInTheWay);
        Coarsen(i, Distance(bay, lookedAt) < kInViewReach ? 1 : kAsidesCoarseness);
    }
}

void GarageBays::Coarsen(size_t truck, float coarseness) {
    if (std::exchange(drawnCoarseness[truck], coarseness) == coarseness) return;
    for (const Handle<MeshRenderer>& renderer :
         parked[truck]->GetComponentsInChildren<MeshRenderer>(Search::All)) {
        renderer->coarseness = coarseness;
    }
}

void GarageBays::LateUpdate() {
    ShowParked();
    for (const Handle<GarageDragCamera>& camera : cameras) {
        if (!camera || !camera->draggableCamera || camera->IsActiveAndEnabled()) continue;
        Node& dolly = *camera->draggableCamera;
        const Vector3 place = dolly.LocalPosition();
        dolly.SetLocalPosition(glm::length(place) < kAtPad
                                   ? kZero
                                   : Lerp(place, kZero, std::min(1.0f, Time::Delta() * damping)));
    }
}

void GarageBays::OnDisable() {
    for (const Handle<GarageDragCamera>& camera : cameras) {
        if (camera && camera->draggableCamera) camera->RestAt(kZero);
    }
}

void GarageBays::OnDestroy() {
    for (const Handle<GarageDragCamera>& camera : cameras) {
        if (camera) camera->centerOfBays.clear();
    }
}

}  // namespace quib
