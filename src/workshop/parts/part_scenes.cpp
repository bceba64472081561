// One truck on a plain, with each of the part screens from before the shop.
#include <fmt/format.h>

#include "content/outdoors.h"
#include "content/ui/kit.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "truck/body_parts.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "workshop/driving/obstacles.h"
#include "workshop/parts/fill_parts_scroll_view.h"
#include "workshop/parts/upgrade_parts.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// This one name is the resource path, the node's name, the key in the part table and the folder of
// the set-up file, so all of them have to agree.
constexpr char kTruck[] = "Brakka";
constexpr Vector2 kCardSize{300, 660};
constexpr Vector2 kRowSize{260, 40};
constexpr float kRowGap = 4;

/// Spawns the truck, and then builds the screen that needs it.
class Stand final : public Component {
public:
    // Must be set before Start, which calls it without a check.
    std::function<void(TruckMainSlave& truck, Slot card)> addScreen;

    void Start() override {
        Node& node = *Resources::Instantiate(fmt::format("{0}/{0}", kTruck), {}, kUp);
        // The part screens find trucks by the "Car" tag and look up the table by the node's name,
        // so both are set before any screen is built.
        node.name = kTruck;
        node.tag = "Car";
        TruckMainSlave& truck = *node.GetComponent<TruckMainSlave>();
        truck.Init();
        truck.carController->SetEnabled(false);
        TruckMainMaster& master = *TruckMainMaster::Instance();
        // FillPartsScrollView asks the master for the selected truck when it is enabled, so the
        // choice has to be made before addScreen runs.
        master.selectedTruck = truck;
        master.SetSuspensionOption(truck, truck.suspensionOption);
        master.SetWheelOption(truck, truck.wheelOption);
        Scenes::CreateNode("Screens", [&](Node& root) {
            addScreen(truck,
                      kit::Card(kit::Dock(kit::Screen(root, "UI"), "Dock", kit::kLeft, kCardSize),
                                "Card"));
        });
    }
};

Prefab SceneWith(decltype(Stand::addScreen) addScreen) {
    // The builder holds its own copy of addScreen and copies it again into each stand, so the
    // prefab can build the scene more than once.
    return [addScreen = std::move(addScreen)](Node& scene) {
        AddDaylight(scene);
        AddPlain(scene, 1200);
        Node& camera = scene.AddChild("Camera", {4.6f, 2.7f, 4.2f});
        camera.LookAt({0, 0.9f, -1.1f});
        camera.AddComponent<Camera>();
        // The stand's Start uses the master's instance without a check, so the scene must have
        // this component by then.
        scene.AddChild("Configurator").AddComponent<TruckMainMaster>();
        scene.AddChild("Stand").AddComponent<Stand>().addScreen = addScreen;
    };
}

/// A column that grows down from the top of the slot.
Node& AddColumn(Slot slot) {
    auto& grid = slot.Row(kRowSize.y).Group("UIGrid").GetNode().AddComponent<UIGrid>();
    // A row of 40 and a gap of 4 put the entries 44 apart. The node's name matters too:
    // FillPartsScrollView searches for a child called "UIGrid".
    grid.cellSize = kRowSize + kRowGap;
    return grid.GetNode();
}

// Part 12, "Big Bumper", becomes "12_Big Bumper". UpgradeParts reads the id in front of the first
// underscore and takes the rest from the table.
std::string NewerName(const PartBase& part) {
    return fmt::format("{}_{}", part.globalPartID, part.partName);
}

// The form that UpgradePartsOLD::ParseName takes apart: bumper 3 with id 12, called "Big Bar",
// needing 4 and 7 and excluding 9, becomes "12_Bumper_3_Big_Bar&4,7!9". The name has no place for
// requireEitherList, so that list is not passed on.
std::string OlderName(const PartBase& part) {
    return fmt::format("{}_{}_{}_{}&{}!{}", part.globalPartID, PartTypeName(part.partType),
                       part.partNumber, ReplaceAll(part.partName, " ", "_"),
                       fmt::join(part.requireList, ","), fmt::join(part.excludeList, ","));
}

/// The ids of the table are the game's own part numbers.
void TagParts(TruckMainSlave& truck, std::string (*nameOf)(const PartBase&)) {
    // LoadTable finds the table under this name, both here and later in UpgradeParts::Start, so it
    // has to be registered first.
    Resources::RegisterText(
        "Trucks1", [] { return Files::Read(Files::Resource("workshop/Trucks1.json")).value(); });
    const std::vector<PartBase> table = UpgradeParts::LoadTable().at(kTruck);
    for (const Handle<Node>& object : truck.bodyParts->Children()) {
        // An object without a part number is looked up as 0 and so skipped, unless the table has a
        // part 0.
        const auto part = std::ranges::find(table, BodyPartNumber(object->name).value_or(0),
                                            &PartBase::globalPartID);
        // An object that is not in the table stays untagged. TaggedTruck passes over it, so it
        // remains visible and is in no list.
        if (part == table.end()) continue;
        object->name = nameOf(*part);
        object->tag = "Part";
    }
}

template <class Screen, auto kNameOf>
void AddLists(TruckMainSlave& truck, Slot card) {
    // The screen's Start reads names and tags to learn the parts, so they must be in place before
    // the component is added.
    TagParts(truck, kNameOf);
    kit::Title(card.Row(44), "Body parts", "build");
    auto& screen = card.GetNode().AddComponent<Screen>();
    screen.button = kit::Button(card.BottomRow(), "Save", "Save", kit::Look::Primary, "save");
    screen.savedText = kit::Text(card.BottomRow(24), "Saved", "", GetTheme().caption);
    screen.uiGrid = AddColumn(card);
    // The empty caption is filled in later, when the screen makes a copy of the template for each
    // type and labels it.
    screen.listTemplate = [](Node& node) { kit::PopupList(Slot(node, kRowSize), "List", "", {}); };
}

void AddCategories(TruckMainSlave&, Slot card) {
    // A file that is already in the data folder is kept, so changes made to it survive. Otherwise
    // the one from the resources is written, before the view needs to read it.
    if (!std::filesystem::exists(FillPartsScrollView::SetupFile(kTruck))) {
        FillPartsScrollView::WriteSetupFile(
            kTruck, *Resources::Load<std::string>(fmt::format("{}/setup", kTruck)));
    }
    kit::Title(card.Row(44), "Categories", "list");
    UILabel& summary = kit::Text(card.BottomRow(28), "Summary", "Tap a category");
    // The view looks for "UIGrid" below its own node, so it goes on the grid's parent and not on
    // the grid.
    Node& holder = *AddColumn(card).Parent();
    auto& list = holder.AddComponent<FillPartsScrollView>();
    // OnEnable makes a row from this template for each category, so it has to be set before that
    // runs.
    list.ListItem = [](Node& node) { kit::Button(Slot(node, kRowSize), "Entry", "Category"); };
    list.summary = summary;
}

const WorkshopScene kLists("part-lists",
                           "Drop-down lists of parts that need and exclude each other",
                           SceneWith(AddLists<UpgradeParts, NewerName>));
// The old screen needs the older names: ParseName throws on a name without the lists of ids behind
// it.
const WorkshopScene kOldLists("part-lists-old",
                              "Drop-down lists of parts that their names describe",
                              SceneWith(AddLists<UpgradePartsOLD, OlderName>));
const WorkshopScene kCategories("part-categories", "The part categories of a truck's set-up file",
                                SceneWith(AddCategories));

}  // namespace
}  // namespace quib
