/// The cells into which a world is divided, so that only the truck's surroundings are drawn in
/// detail. Each is a trigger box with a detailed and a coarse set of models. Entering one sets it,
/// the ring of cells around it and the ring beyond as the display mode has it:
///
///     mode                  it and the near ring   far ring   all others
///     HighLowWithNoFill     detailed               coarse     nothing
///     HighLowWithLowFill    detailed               coarse     coarse
///     HighHighWithLowFill   detailed               detailed   coarse
///     High                  detailed               detailed   detailed
///
/// Gates and goats are among the detailed models, and have rules of their own.
#pragma once

#include <vector>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class Renderer;

class CellBaker : public Component {
public:
    using Models = std::vector<Handle<Renderer>>;

    std::vector<Handle<CellBaker>> nearNeighbors;
    std::vector<Handle<CellBaker>> farNeighbors;
    Models highLODs;
    Models lowLODs;

    /// Once the world has loaded, shows what a cell shows when the truck is far away.
    void SetupCell() { StartRoutine(SetupCellIE()); }
    /// Makes this the current cell.
    void SwitchCells();
    static void TurnOnLODs(const Models& models);
    static void TurnOffLODs(const Models& models);
    /// The start gates in this cell and both its rings, also during a run and in the garage.
    void TurnOnObjectives() const { ShowStartGates(true); }
    void TurnOffObjectives() const { ShowStartGates(false); }
    /// For a world too large to be solid all at once: gives colliders to the current cell's
    /// detailed models that are tagged "GridObjectHigh", and takes them from the previous cell's.
    static void AddMeshCollider();
    static void RemoveMeshCollider();

    void Start() override { SetupCell(); }
    void OnTriggerEnter(Collider&) override { StartRoutine(EnterIE()); }

private:
    enum class Detail { Nothing, Coarse, Detailed };

    Routine SetupCellIE();
    Routine EnterIE();
    void Show(Detail detail) const;
    void ShowArea(Detail near, Detail far) const;
    void ShowStartGates(bool areShown) const;
};

/// On the node whose children are the cells.
class GridBaker : public Singleton<GridBaker> {
public:
    /// Empty until the truck has entered one, and again when its world has gone.
    static inline Handle<CellBaker> currentCell;
    /// The one that the truck was in before that.
    static inline Handle<CellBaker> previousCell;

    std::vector<Handle<CellBaker>> cellBakers;

    /// Sets every cell afresh, after the display mode has changed or the truck has jumped.
    void ReinitializeCells();
    /// The cell whose box a point is in or nearest to.
    CellBaker& CellAt(Vector3 point) const;

    void Start() override;
};

}  // namespace quib
