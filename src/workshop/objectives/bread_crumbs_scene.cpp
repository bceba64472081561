// A truck that carries the placement tool over a plain.
#include "content/cameras.h"
#include "content/effects/effects.h"
#include "content/modeling/primitives.h"
#include "content/objectives/gate_models.h"
#include "content/objectives/pickup_models.h"
#include "content/outdoors.h"
#include "content/trucks/standalone_truck.h"
#include "content/trucks/trucks.h"
#include "content/ui/kit.h"
#include "controls/cameras/gameplay_camera.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "workshop/driving/obstacles.h"
#include "workshop/objectives/bread_crumbs.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

/// The pickup's look, without what would make it count when the truck touches it.
Prefab PickupMarker(Node& (PickupModels::*add)(Node&, int, Vector3) const) {
    return [add, models = PickupModels()](Node& marker) {
        Node& pickup = (models.*add)(marker, 0, kZero);
        // Backwards, because destroying a component at once moves the later ones down. Only the
        // renderers on the pickup's own node stay; its children are not looked at.
        for (int i = pickup.ComponentCount() - 1; i >= 0; --i) {
            if (!dynamic_cast<Renderer*>(&pickup.ComponentAt(i)))
                pickup.ComponentAt(i).DestroyNow();
        }
    };
}

/// Two posts and a bar, with an arrow in the direction of driving.
Prefab GateMarker(Color color) {
    // The post starts 1 m below the marker's origin, so that its foot is still buried where the
    // ground falls away a little.
    Shape gate = Cylinder({3.4f, -1, 0}, {3.4f, 4, 0}, 0.16f, 10).Mirror();
    gate += Cylinder({-3.6f, 4, 0}, {3.6f, 4, 0}, 0.16f, 10);
    // AddMarker gives a gate a half turn, and this one cancels it for the arrow, which thus points
    // the way that the truck drove.
    gate += ArrowShape().Scale(Vector3(2)).Turn({0, 180, 0}).Move(kUp * 4.3f);
    // The shape is built once for each colour, and the gates made by this prefab use the same
    // mesh.
    return [mesh = gate.Paint(color).ToMesh(), material = Material::Make("lit")](Node& marker) {
        MeshRenderer::Add(marker, mesh, material);
    };
}

class Surveyor final : public Component {
public:
    // A kind is named by a pointer to member because the rows are built before the tool exists;
    // Start adds it to the truck later.
    std::vector<std::pair<Handle<UILabel>, BreadCrumbs::Kind BreadCrumbs::*>> counters;
    Handle<BreadCrumbs> crumbs;

    void Start() override {
        GameplayCamera::Instance()->GetNode().SetActive(true);
        Node& truck = LoadStandaloneTruck(TruckOffers().front().name).GetNode();
        // The models are set in the initializer, so that they are there when the tool's Start
        // brings back the saved markers.
        crumbs = truck.AddComponent<BreadCrumbs>([](BreadCrumbs& tool) {
            tool.collectables.model = PickupMarker(&PickupModels::AddCoin);
            tool.secrets.model = PickupMarker(&PickupModels::AddGoat);
            tool.timedGates.model = GateMarker(Color::Hex(0x2490ff));
            tool.challengeGates.model = GateMarker(Color::Hex(0x2fd15f));
        });
    }

    // Reading the sizes in every frame covers placing, deleting and the placements loaded at the
    // start, with no event from the tool.
    void Update() override {
        for (const auto& [label, kind] : counters)
            label->text = std::to_string(((*crumbs).*kind).placements.size());
    }
};

/// A count at the right, whose caption may use the room that the short number leaves.
UILabel& CountRow(const Slot& slot, std::string caption) {
    // Caption and value are laid over the same slot, one from the left and one aligned to its end,
    // instead of splitting it into two columns.
    const Slot row = slot.Group("Count");
    kit::Text(row, "Caption", std::move(caption)).color = GetTheme().mutedText;
    return kit::Text(row, "Value", "0", GetTheme().value, Align::End);
}

void BuildBreadCrumbs(Node& scene) {
    AddDaylight(scene);
    AddGameplayCamera(scene);
    AddWheelEffects(scene);
    AddPlain(scene, 1200);

    auto& surveyor = scene.AddChild("Surveyor").AddComponent<Surveyor>();
    Slot card =
        kit::Card(kit::Dock(kit::Screen(scene, "UI"), "Dock", kit::kTopLeft, {320, 330}), "Card");
    kit::Title(card.Row(44), "Place objectives", "place");
    for (const auto& [caption, kind] : {std::pair("Coin (key ;)", &BreadCrumbs::collectables),
                                        {"Goat (key L)", &BreadCrumbs::secrets},
                                        {"Race (key K or E)", &BreadCrumbs::timedGates},
                                        {"Challenge (key J or Q)", &BreadCrumbs::challengeGates}}) {
        surveyor.counters.emplace_back(CountRow(card.Row(32), caption), kind);
    }
    // The tool is looked up at the click, not here, because `crumbs` is not set until the surveyor
    // has started.
    kit::Button(card.BottomRow(), "Delete", "Delete all", kit::Look::Danger, "delete")
        .onClick.Subscribe([&surveyor] { surveyor.crumbs->DeleteBreadCrumbs(); });
}

const WorkshopScene kScene("bread-crumbs", "Drive about and mark places for coins, goats and gates",
                           BuildBreadCrumbs);

}  // namespace
}  // namespace quib
