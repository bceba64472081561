/// A truck's meshes, drawn once from its design and shared by every example of it.
#pragma once

#include "content/trucks/running_gear/gear_model.h"
#include "content/trucks/truck_design.h"

namespace quib {

struct TruckRig;

class TruckModel {
public:
    explicit TruckModel(TruckDesign design);

    /// Makes a whole truck of a sleeping node.
    void Build(Node& root) const;

    /// How a body part's name begins.
    static std::string PartPrefix(int number);

private:
    struct Part {
        int number = 0;
        std::string name;
        bool isStock = false;
        std::shared_ptr<Mesh> mesh;
        Path exhausts;
        std::optional<PartModel::Spare> spare;
        std::optional<Vector3> airIntake;
    };

    /// Every truck has its own, as they hold its paint and its lights.
    struct Materials {
        std::shared_ptr<Material> body;
        std::shared_ptr<Material> tire;
        std::shared_ptr<Material> rim;
    };

    std::shared_ptr<Mesh> Finish(Shape shape) const;
    void DrawShell();
    void DrawParts();
    void DrawGear();

    Materials AddPaint(const TruckRig& rig) const;
    Node& AddPart(const TruckRig& rig, const Part& part, const Materials& materials) const;
    void AddShell(const TruckRig& rig, const Materials& materials) const;
    void AddWheels(const TruckRig& rig, const Materials& materials) const;
    void AddWinch(const TruckRig& rig, const Materials& materials) const;
    void AddGateColliders(const TruckRig& rig) const;

    TruckDesign design;
    Hull hull;
    Part shell;
    std::shared_ptr<Mesh> glass;
    std::shared_ptr<Mesh> brakeLenses;
    std::shared_ptr<Mesh> steeringWheel;
    std::shared_ptr<Mesh> revNeedle;
    std::vector<Part> parts;
    std::array<std::vector<GearModel>, 2> gear;  ///< Front, then rear; by suspension type.
};

}  // namespace quib
