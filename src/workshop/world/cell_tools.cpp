/*
 * Drops props onto the ground by raycast, bakes tagged meshes into one model per grid cell, and
 * shows the models around the cell last entered. GridBakerTerrain makes the cells, has them
 * combine, finds the baked models again by name and centre, and gives each cell its neighbours'
 * models. The steps build on each other: after another Combine both assigning steps must run
 * again, because the cells still refer to the replaced models.
 */
#include "workshop/world/cell_tools.h"

#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kDropHeight = 1000;
constexpr const char* kBakedName = "CubeBaker(Clone)-mesh";

void SetShown(const Handle<Node>& node, bool isShown) {
    if (node) node->GetComponent<Renderer>()->SetEnabled(isShown);
}

Bounds BoundsOf(const Node& node) {
    return node.GetComponent<Renderer>()->WorldBounds();
}

}  // namespace

void ObjectMover::Start() {
    // The ray comes down from above the node, and could otherwise stop at the node's own collider.
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
    const auto hit = Physics::Raycast(GetNode().Position() + kUp * kDropHeight, -kUp, kInfinity);
    if (!hit) return;
    GetNode().SetPosition(hit->point);
    DestroyNow();
}

void ObjectMoverPlants::Start() {
    const auto hit = Physics::Raycast(GetNode().Position() + kUp * kDropHeight, -kUp,
                                      2 * kDropHeight, MaskOf(Layer::Ground, Layer::Scenery));
    if (!hit) return;
    if (hit->collider->GetNode().GetLayer() == Layer::Scenery) return GetNode().DestroyNow();
    GetNode().SetPosition(hit->point);
    DestroyNow();
}

void ObjectMeshRendererDeleter::Start() {
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->DestroyNow();
    DestroyNow();
}

void CellBakerTerrain::Start() {
    SetShown(childMesh, false);
}

void CellBakerTerrain::Update() {
    if (std::exchange(combine, false)) Combine();
}

void CellBakerTerrain::Combine() {
    MeshData merged;
    for (const Handle<Node>& node : Scenes::FindTagged("ToBeBaked")) {
        const Handle<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
        if (!renderer || !Box().Contains(node->Position())) continue;
        // The sources stand in different places, so their vertices are brought into world space to
        // share one mesh. The originals are hidden and not removed, which lets a later Combine
        // take them in again.
        merged.Append(renderer->mesh->Data(), node->LocalToWorld());
        renderer->SetEnabled(false);
    }
    if (baked) baked->DestroyNow();
    baked = Scenes::CreateNode(kBakedName);
    MeshRenderer::Add(*baked, std::make_shared<Mesh>(std::move(merged)), Material::Make("lit"));
}

void CellBakerTerrain::OnTriggerEnter(Collider&) {
    if (const Handle<CellBakerTerrain> previous =
            std::exchange(GridBakerTerrain::currentCell, this)) {
        SetShown(previous->childMesh, false);
        for (const Handle<Node>& neighbor : previous->neighbors) SetShown(neighbor, false);
    }
    // Showing comes after hiding because the two cells share neighbours: on the way from cell 14
    // to 15 in a grid of 6, cell 8 is hidden and then shown again.
    SetShown(childMesh, true);
    for (const Handle<Node>& neighbor : neighbors) SetShown(neighbor, true);
}

void GridBakerTerrain::Update() {
    if (std::exchange(step1MakeGrid, false)) MakeGrid();
    if (std::exchange(step2Combine, false)) {
        for (const Handle<CellBakerTerrain>& cell : cellBakers) cell->Combine();
    }
    if (std::exchange(step3AssignToGrid, false)) AssignToGrid();
    if (std::exchange(step4AssignNeighbors, false)) AssignNeighbors();
}

void GridBakerTerrain::MakeGrid() {
    const Bounds land = BoundsOf(*terrain);
    const Vector3 size = land.Size() / Vector3(gridSize, 1, gridSize);
    cellBakers.clear();
    for (int i = 0; i < gridSize * gridSize; ++i) {
        Node& cell = GetNode().AddChild("Cell", cellBakerTemplate);
        // With 6 cells along a land from -60 to 60, each is 20 wide, and cell 8, in column 2 of
        // row 1, is centred on x -10 and z -30. The height is not divided, so a cell is as tall as
        // the land.
        cell.SetPosition(land.min + size * (Vector3(i % gridSize, 0, i / gridSize) + 0.5f));
        cell.SetLocalScale(size);
        cellBakers.push_back(cell.GetComponent<CellBakerTerrain>());
    }
}

void GridBakerTerrain::AssignToGrid() {
    for (const Handle<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // A cell with nothing to bake still makes a node of this name, but its empty bounds have
        // no centre to place it by.
        if (!renderer->GetNode().name.starts_with(kBakedName) || bounds.IsEmpty()) continue;
        for (const Handle<CellBakerTerrain>& cell : cellBakers) {
            if (cell->Box().Contains(bounds.Center())) cell->childMesh = renderer->GetNode();
        }
    }
}

void GridBakerTerrain::AssignNeighbors() {
    const int count = static_cast<int>(cellBakers.size());
    for (int a = 0; a < count; ++a) {
        cellBakers[a]->neighbors.clear();
        for (int b = 0; b < count; ++b) {
            // The larger of the column and row distances, so diagonal cells count and the cell
            // itself, at 0, does not. In a grid of 6, cells 5 and 6 follow each other but are 5
            // columns apart.
            const int apart = std::max(std::abs(a % gridSize - b % gridSize),
                                       std::abs(a / gridSize - b / gridSize));
            if (apart == 1) cellBakers[a]->neighbors.push_back(cellBakers[b]->childMesh);
        }
    }
}

}  // namespace quib
