/*
 * Switches the models of cells between detailed and coarse as cells are entered. A trigger starts
 * a routine that waits for the level and then calls SwitchCells, which resets the area left behind
 * and shows the new one through ShowArea, Show and the two LOD methods, down to ShowModel, where
 * gates and goats are treated apart. The static currentCell and previousCell are shared by the
 * cells, and the collider methods depend on SwitchCells having set them. GridBaker collects the
 * cells in Start and can set them all again.
 */
#include "world/cells/cell_baker.h"

#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "objectives/pickups/goat.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

using enum LevelManager::TypeOfLevelDisplay;

constexpr float kEnterDelay = 0.1f;

LevelManager::TypeOfLevelDisplay Mode() {
    return LevelManager::Instance()->typeOfLevelDisplay;
}

// While a gate objective is active, gates are neither shown nor hidden here. With the garage open
// they can be hidden but not shown.
void ShowModel(Renderer& model, bool isShown) {
    const int layer = model.GetNode().GetLayer();
    if (layer == Layer::Gate) {
        const bool isLeftAlone =
            ObjectiveManager::isGateObjectiveActive || (isShown && MainMenuButtons::IsGarageOpen());
        if (!isLeftAlone) model.GetComponent<GateObjective>()->SetVisible(isShown);
    } else if (layer == Layer::Goat) {
        Goat& goat = *model.GetComponent<Goat>();
        // In a shown cell, isCollected decides whether the goat's component is enabled, and
        // hasMaster whether its model is drawn.
        goat.SetEnabled(isShown && !goat.isCollected);
        model.SetEnabled(isShown && !goat.hasMaster);
    } else {
        model.SetEnabled(isShown);
    }
}

std::vector<Handle<MeshRenderer>> SolidModelsOf(const Handle<CellBaker>& cell) {
    std::vector<Handle<MeshRenderer>> solids;
    if (!cell) return solids;
    for (const Handle<Renderer>& model : cell->highLODs) {
        if (model && model->GetNode().tag == "GridObjectHigh")
            solids.push_back(model->GetComponent<MeshRenderer>());
    }
    return solids;
}

}  // namespace

Routine CellBaker::SetupCellIE() {
    co_await Until(SetupLevel::IsLoaded);
    for (const Handle<Renderer>& model : highLODs) {
        if (model) ShowModel(*model, Mode() == High);
    }
    // The coarse models are the fill, so they show here in HighLowWithLowFill and
    // HighHighWithLowFill only.
    for (const Handle<Renderer>& model : lowLODs)
        model->SetEnabled(Mode() != High && Mode() != HighLowWithNoFill);
}

Routine CellBaker::EnterIE() {
    co_await Until(SetupLevel::IsLoaded);
    co_await Seconds(kEnterDelay);
    SwitchCells();
}

// The area that is left is reset first, so that a cell in both ends up as the new area has it.
void CellBaker::SwitchCells() {
    const Handle<CellBaker> previous = std::exchange(GridBaker::currentCell, this);
    // Setting the current cell again, as ReinitializeCells does, must not overwrite previousCell,
    // or RemoveMeshCollider would strip the cell in use.
    if (previous != this) GridBaker::previousCell = previous;
    // The cells are all detailed in this mode, so only the start gates are left to turn on.
    if (Mode() == High) return TurnOnObjectives();
    const Detail fill = Mode() == HighLowWithNoFill ? Detail::Nothing : Detail::Coarse;
    if (previous) previous->ShowArea(fill, fill);
    ShowArea(Detail::Detailed, Mode() == HighHighWithLowFill ? Detail::Detailed : Detail::Coarse);
}

void CellBaker::ShowArea(Detail near, Detail far) const {
    Show(near);
    for (const Handle<CellBaker>& cell : nearNeighbors) cell->Show(near);
    for (const Handle<CellBaker>& cell : farNeighbors) cell->Show(far);
}

// Detail::Nothing matches neither test, so both sets go off.
void CellBaker::Show(Detail detail) const {
    detail == Detail::Detailed ? TurnOnLODs(highLODs) : TurnOffLODs(highLODs);
    detail == Detail::Coarse ? TurnOnLODs(lowLODs) : TurnOffLODs(lowLODs);
}

void CellBaker::TurnOnLODs(const Models& models) {
    for (const Handle<Renderer>& model : models) {
        if (model) ShowModel(*model, true);
    }
}

void CellBaker::TurnOffLODs(const Models& models) {
    for (const Handle<Renderer>& model : models) {
        if (model) ShowModel(*model, false);
    }
}

// Unlike the models' own rules, these look at neither a run nor the garage.
void CellBaker::ShowStartGates(bool areShown) const {
    const auto showIn = [areShown](const CellBaker& cell) {
        for (const Handle<Renderer>& model : cell.highLODs) {
            if (!model || model->GetNode().GetLayer() != Layer::Gate) continue;
            GateObjective& gate = *model->GetComponent<GateObjective>();
            if (gate.isStart) gate.SetVisible(areShown);
        }
    };
    showIn(*this);
    for (const Handle<CellBaker>& cell : nearNeighbors) showIn(*cell);
    for (const Handle<CellBaker>& cell : farNeighbors) showIn(*cell);
}

void CellBaker::AddMeshCollider() {
    for (const Handle<MeshRenderer>& model : SolidModelsOf(GridBaker::currentCell)) {
        // A second call for the same cell adds no second collider.
        if (model->GetComponent<MeshCollider>()) continue;
        const MeshData& drawn = model->mesh->Data();
        model->GetNode().AddComponent<MeshCollider>().SetMesh(
            std::make_shared<CollisionMesh>(drawn.Positions(), drawn.indices));
    }
}

void CellBaker::RemoveMeshCollider() {
    for (const Handle<MeshRenderer>& model : SolidModelsOf(GridBaker::previousCell)) {
        if (const auto collider = model->GetComponent<MeshCollider>()) collider->Destroy();
    }
}

void GridBaker::Start() {
    cellBakers.clear();
    for (const Handle<Node>& child : GetNode().Children())
        cellBakers.push_back(child->GetComponent<CellBaker>());
}

void GridBaker::ReinitializeCells() {
    for (const Handle<CellBaker>& cell : cellBakers) cell->SetupCell();
    // CellAt needs at least one cell to choose from. Without a selected truck the current cell
    // stays and is set again.
    if (const auto truck = TruckMainMaster::SelectedTruck(); truck && !cellBakers.empty()) {
        currentCell = CellAt(truck->GetNode().Position());
    }
    if (currentCell) currentCell->SwitchCells();
}

// Measures to the cells' node positions, so with cells at x = 0 and x = 100 a point at 60 gets the
// second.
CellBaker& GridBaker::CellAt(Vector3 point) const {
    return *std::ranges::min(GetNode().Children(), {}, [point](const Handle<Node>& cell) {
                return Distance(cell->Position(), point);
            })->GetComponent<CellBaker>();
}

}  // namespace quib
