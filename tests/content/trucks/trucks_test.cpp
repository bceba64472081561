/*
 * Tests the truck descriptions and the trucks made from them: how a faulty description is
 * reported, how a truck stands and drives at both ends of its options, which parts it offers, and
 * how it looks when parked. Trucks lays down the ground and one TruckMainMaster, through which
 * tests choose suspensions, tyres and rims. EveryTruck repeats its tests for each name among the
 * truck descriptions, while the TEST_F cases use one named truck. The parking test works through
 * the save keys instead, so there the order of parking and saving matters.
 */
#include "content/trucks/trucks.h"

#include <set>

#include <nlohmann/json.hpp>

#include "content/trucks/standalone_truck.h"
#include "content/trucks/truck_design.h"
#include "controls/menu_cameras/menu_view.h"
#include "garage/garage_bays.h"
#include "persistence/save_keys.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "truck/body_parts.h"
#include "truck/spare_tire.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"
#include "vehicle/driving_test.h"

namespace quib {
namespace {

// Each row puts one wrong value into a fresh copy of a good description, so mistakes do not add
// up. The complaint need not name the member that was changed: a wheelbase of 4 is reported under
// body.plan, where the arches need the room.
TEST(TruckDesign, AMistakeIsReportedWithItsFileAndMember) {
    using Json = nlohmann::json;
    const Json good = Json::parse(Description::Load("trucks/ZEre.json").Text());
    const std::vector<std::tuple<const char*, Json, const char*>> mistakes{
        {"/paint/tube", "black", "paint.tube: "},
        {"/tire", "slick", "tire: expected one of all-terrain, "},
        {"/body/belt/1/0", -9, "body.belt: expected two or more points"},
        {"/body/cab/kind", "bubble", "body.cab.kind: expected one of closed, open, cage"},
        {"/rig/wheelbase", 4, "body.plan: expected room for the wheel arches"},
        {"/parts/Hood/1", "spoiler", "parts.Hood[1]: expected one of "},
        {"/parts/Slider", Json::array(), "parts.Slider: expected at least one"},
        {"/parts", Json::object(), "parts: expected a category Body"},
    };
    for (const auto& [member, value, complaint] : mistakes) {
        Json bad = good;
        bad[Json::json_pointer(member)] = value;
        EXPECT_THAT(
            [&] { TruckDesign::Read("Bad", Description::Parse(bad.dump(), "trucks/Bad.json")); },
            testing::ThrowsMessage<std::runtime_error>(
                testing::HasSubstr(std::string("trucks/Bad.json: ") + complaint)));
    }
}

class Trucks : public DrivingTest {
protected:
    Trucks() { AddBlock({0, -1, 0}, {400, 2, 400}); }

    // Created after the DrivingTest base and before the ground, because members are initialised
    // ahead of the constructor's body.
    TruckMainMaster& master = Scenes::CreateNode("Configurator").AddComponent<TruckMainMaster>();
};

class EveryTruck : public Trucks, public testing::WithParamInterface<std::string> {};

TEST_P(EveryTruck, SettlesOnItsTyresAndDrivesWithTheSmallestAndTheLargestOfEverything) {
    const RigDesign rig = TruckDesign::Load(GetParam()).rig;
    for (int type = 0; type < std::ssize(rig.suspensions); ++type) {
        // Set by the smallest pass, which comes first, and read by the largest; it starts again
        // for each suspension type.
        float smallestHeight = 0;
        for (const bool isLargest : {false, true}) {
            SCOPED_TRACE(fmt::format("suspension {}, largest {}", type, isLargest));
            const auto pick = [&](const auto& list) {
                return isLargest ? static_cast<int>(list.size()) - 1 : 0;
            };
            const int lift = pick(rig.suspensions[type].lifts),
                      width = pick(rig.suspensions[type].widths);
            TestDriver driver(*application, kUp, kIdentity, GetParam());
            TruckMainSlave& truck = driver.truck;
            master.SetSuspensionOption(truck, {type, type, lift, lift, width, width});
            master.SetWheelOption(
                truck, {pick(rig.wheels.widths), pick(rig.wheels.heights), pick(rig.wheels.rims)});

            // With no input the truck comes to rest on its springs, so that the speed, tilt and
            // wheel heights below are those of a standing truck.
            driver.Hold({}, 5);
            EXPECT_LT(Length(driver.body.Velocity()), 0.1f);
            EXPECT_LT(Angle(driver.node.Up(), kUp), 1.5f);
            for (const Handle<WheelModel>& wheel : truck.wheels) {
                const Vector3 seen = wheel->GetNode()
                                         .GetComponentInChildren<MeshRenderer>()
                                         ->mesh->GetBounds()
                                         .Size();
                // The mesh bounds do not change as the wheel spins. A centre at 0.48 with a tyre 1
                // high gives -0.02: pressed a little into the ground at y = 0, neither floating
                // nor sunk by 0.05.
                const float treadBottom = wheel->GetNode().Position().y - seen.y / 2;
                EXPECT_THAT(treadBottom, testing::AllOf(testing::Gt(-0.05f), testing::Lt(0)));
                EXPECT_NEAR(seen.x, wheel->wheel->width, 0.08f);
            }
            if (isLargest) EXPECT_GT(driver.Position().y, smallestHeight + 0.2f);
            smallestHeight = driver.Position().y;

            EXPECT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > 50; }, 9));
            // This is a cosine: the truck must be less than about 11.5 degrees off upright at
            // speed.
            EXPECT_GT(driver.node.Up().y, 0.98f);
        }
    }
}

TEST_P(EveryTruck, OffersPricedPartsWithAViewOfEachCategory) {
    TruckMainSlave& truck = LoadStandaloneTruck(GetParam());
    const UpgradePricesJson prices = UpgradePricesJson::Load(GetParam());
    const std::vector<MenuView> views =
        ParseMenuViews(*Resources::Load<std::string>(GetParam() + "/views"));
    const PartsCatalogue catalogue = LoadPartsCatalogue(truck.GetNode());
    EXPECT_GE(catalogue.size(), 6u);

    // One set serves all categories, so a number used twice anywhere on the truck fails. Prices
    // are looked up by that number alone.
    std::set<int> numbers;
    for (const auto& [name, category] : catalogue) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::ranges::count(views, name, &MenuView::ViewName), 1);
        EXPECT_GE(category.groups.size(), 3u);
        for (const Group& group : category.groups) {
            // at(0) throws for a group without a slot, whereas a null part is accepted and leaves
            // nothing to check.
            const Handle<Node> part = group.parts.at(0);
            if (!part) continue;
            const int number = BodyPartNumber(part->name).value();
            EXPECT_TRUE(numbers.insert(number).second);
            EXPECT_GE(prices.GetBodyPartPrice(std::to_string(number)), 300);
            // Just the first group of a category may be showing. Addresses are compared, so the
            // loop has to bind the groups by reference.
            EXPECT_EQ(part->IsActive(), &group == &category.groups.front());
            const Bounds& bounds = part->GetComponent<MeshRenderer>()->mesh->GetBounds();
            EXPECT_TRUE(!bounds.IsEmpty() && Length(bounds.Size()) < 7) << part->name;
        }
    }
}

// The parameter becomes part of the test's name, so a description may be named with letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(, EveryTruck, testing::ValuesIn(Description::NamesIn("trucks")),
                         [](const auto& info) { return info.param; });

TEST_F(Trucks, EachTyreAndRimHasItsOwnShapeOnTheWheelsAndOnTheSpare) {
    TruckMainSlave& truck = LoadStandaloneTruck("Tarn");
    const auto corners = [](Node& wheel) {
        return wheel.GetComponentInChildren<MeshRenderer>()->mesh->Data().indices.size();
    };
    // The number of indices stands in for the shape. Six types with a tyre step and a rim step
    // give 12 readings, of which at least 10 must differ.
    std::set<size_t> shapes;
    for (int type = 0; type < 6; ++type) {
        for (const auto select : {&TruckMainMaster::TireSelect, &TruckMainMaster::WheelSelect}) {
            (master.*select)(truck, type, true);
            RunFrames();
            const size_t shape = corners(truck.wheels[0]->GetNode());
            EXPECT_EQ(corners(truck.GetNode().GetComponentInChildren<SpareTire>()->GetNode()),
                      shape);
            shapes.insert(shape);
        }
    }
    EXPECT_GE(shapes.size(), 10u);
}

TEST_F(Trucks, AParkedTruckLooksAsItWasSavedAndNothingOfItActs) {
    const auto park = [] { return GarageBays::ParkModel("ZEre", Scenes::CreateNode("Bay")); };
    const auto top = [](const Handle<Node>& model) {
        float highest = -kInfinity;
        for (const Handle<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>())
            highest = std::max(highest, renderer->WorldBounds().max.y);
        return highest;
    };
    const auto isPainted = [](const Handle<Node>& model, Color paint) {
        return std::ranges::any_of(
            model->GetComponentsInChildren<MeshRenderer>(),
            [&](const Handle<MeshRenderer>& renderer) {
                return std::ranges::any_of(renderer->materials, [&](const auto& material) {
                    return material->template Get<Color>("_ColorR") == paint;
                });
            });
    };
    // Has to be parked before anything is saved, or it would take on the saved look as well.
    const Handle<Node> stock = park();

    // Needed just to count the options. The saves hold indices, so the last option is the count
    // less one.
    Node& sample = *Resources::Instantiate("ZEre/ZEre");
    const TruckMainSlave& truck = *sample.GetComponent<TruckMainSlave>();
    const int tallest = std::ssize(truck.wheelOptions.heights) - 1;
    const int highest = std::ssize(truck.frontSuspensions[0]->suspensionOptions.lifts) - 1;
    sample.DestroyNow();
    const Color blue{0.1f, 0.2f, 0.9f};
    std::vector<std::string> slots(kColorTypeCount, "0.1,0.2,0.9");
    keys::kColors.Save("ZEre", Join(slots, "|"));
    keys::kWheels.Save("ZEre", fmt::format("0,{},0,0,0", tallest));
    // With three lifts this saves 0,0,2,2,0,0.
    keys::kSuspension.Save("ZEre", fmt::format("0,0,{0},{0},0,0", highest));
    const Handle<Node> saved = park();

    EXPECT_FALSE(isPainted(stock, blue));
    EXPECT_TRUE(isPainted(saved, blue));
    const float height = top(saved);
    EXPECT_GT(height, top(stock) + 0.1f) << "on taller tyres and lifted";
    // A script, collider or rigid body left on the model fails here.
    for (const Handle<Component>& component :
         saved->GetComponentsInChildren<Component>(Search::All))
        EXPECT_TRUE(component.As<MeshRenderer>()) << component->Describe();
    EXPECT_FALSE(master.selectedTruck);
    RunSeconds(2);
    // Compared exactly, so that the slightest sinking or bouncing shows.
    EXPECT_EQ(top(saved), height) << "it stands still";
}

}  // namespace
}  // namespace quib
