/*
 * Turns the truck descriptions into offers sorted by price and into resources registered by name:
 * a model and three texts for each truck. RegisterTrucks stores functions rather than finished
 * results, and these load the design when they run. The setup and price texts are JSON made from
 * the same categories and options, so their part numbers agree. The views come from a file framed
 * by hand if there is one, and otherwise from a table of shots fitted to the truck's size.
 */
#include "content/trucks/trucks.h"

#include <nlohmann/json.hpp>

#include "content/trucks/truck_model.h"
#include "content/trucks/wheels/wheel_renderer.h"
#include "controls/menu_cameras/menu_view.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace quib {
namespace {

using nlohmann::json;

/// A part that carries a spare wheel is two body parts.
std::string SetupText(const TruckDesign& design) {
    json categories = json::array();
    for (const TruckDesign::Category& category : design.categories) {
        json groups = json::array();
        // An option with number 7 lists the prefixes of parts 7 and 8, the second being the
        // possible spare wheel. An option without a style stands for an empty choice and lists "0"
        // alone.
        for (const auto& [style, number] : category.options) {
            // A name that the truck lacks is skipped, as the spare wheel's is on most parts.
            const json parts = style ? json::array({TruckModel::PartPrefix(number),
                                                    TruckModel::PartPrefix(number + 1)})
                                     : json::array({"0"});
            groups.push_back({{"Parts", parts}});
        }
        categories.push_back({{"CategoryName", category.name}, {"Groups", groups}});
    }
    return json{{"TruckName", design.name}, {"Categories", categories}}.dump();
}

// Empty options are left out, as they have no style to take a price from. The name here is the
// bare number, while the setup text uses PartPrefix.
std::string PricesText(const TruckDesign& design) {
    json prices = json::array();
    for (const TruckDesign::Category& category : design.categories) {
        for (const auto& [style, number] : category.options) {
            if (style)
                prices.push_back({{"Name", std::to_string(number)}, {"Price", style->price}});
        }
    }
    return json{{"TruckName", design.name}, {"BodyParts", prices}}.dump();
}

std::string ViewsText(const TruckDesign& design) {
    // An authored file replaces the whole text and is not merged with the table, so it has to hold
    // every view that is needed.
    if (const auto authored = Files::Read(AuthoredViewsFile(design.name))) return *authored;
    struct Shot {
        const char* name;
        float bearing;   ///< Of the camera from the truck's nose, towards its right; degrees.
        float tilt;      ///< Degrees down.
        float distance;  ///< In lengths of the truck.
        Vector2 target;  ///< From -1 at the tail to 1 at the nose, and from 0 on the ground to 1 on
                         ///< the roof.
        float aside;  ///< How far right of the middle that is seen, clear of a panel; in distances.
    };
    // clang-format off
    constexpr Shot kShots[] = {
        {"Home",             38,  9, 1.40f, { 0.12f, 0.40f}, 0.03f},
        {"TruckSelection",  -42, 10, 1.60f, { 0.10f, 0.17f}, 0.00f},
        {"Parts",            55, 14, 1.55f, { 0.00f, 0.38f}, 0.15f},
        {"Paint",           -58, 16, 1.60f, {-0.05f, 0.34f}, 0.15f},
        {"Suspension",       72,  3, 1.60f, { 0.06f, 0.38f}, 0.15f},
        {"SuspensionFront",  24,  0, 1.05f, { 0.60f, 0.24f}, 0.15f},
        {"SuspensionRear",  156,  0, 1.05f, {-0.60f, 0.24f}, 0.15f},
        {"Tires",           -62,  5, 1.35f, { 0.20f, 0.34f}, 0.15f},
        {"Powertrain",       28, 18, 1.40f, { 0.40f, 0.40f}, 0.15f},
        {"Travel",          150, 16, 2.00f, {-0.15f, 0.55f}, 0.00f},
        {"Multiplayer",    -140, 12, 1.90f, {-0.10f, 0.45f}, 0.00f},
        {"Settings",        120, 20, 2.20f, { 0.00f, 0.50f}, 0.30f},
        {"Statistics",      -25, 14, 1.90f, { 0.25f, 0.45f}, 0.00f},
        {"Body",             62, 16, 1.55f, {-0.02f, 0.36f}, 0.15f},
        {"FrontBumper",      26,  8, 1.05f, { 0.80f, 0.36f}, 0.15f},
        {"RearBumper",      152, 10, 1.10f, {-0.80f, 0.36f}, 0.15f},
        {"Mirror",           48, 10, 1.00f, { 0.30f, 0.62f}, 0.15f},
        {"FrontFender",      66, 12, 1.10f, { 0.55f, 0.36f}, 0.15f},
        {"RearFender",      114, 12, 1.10f, {-0.55f, 0.36f}, 0.15f},
        {"Slider",           76,  6, 1.15f, { 0.05f, 0.28f}, 0.15f},
        {"Bed",             128, 20, 1.55f, {-0.25f, 0.62f}, 0.15f},
        {"Hood",             24, 26, 1.00f, { 0.60f, 0.58f}, 0.15f},
        {"Driver",          -52,  8, 0.85f, { 0.10f, 0.70f}, 0.15f},
    };
    // clang-format on
    const BodyDesign& body = design.body;
    // The tyre's radius is added so that heights count from the ground, as the targets of the
    // shots do.
    const float length = body.Nose() - body.Tail(),
                height = design.rig.StockTireRadius() + body.cab.roof;
    // A short truck is not short in height and width.
    const float size = std::lerp(length, 2.5f * height, 0.5f);
    std::vector<MenuView> views;
    for (const Shot& shot : kShots) {
        // The lengthwise target is mapped from -1..1 to 0..1 before it is blended: 0.6 becomes
        // 0.8, four fifths of the way from tail to nose.
        const Vector3 target(0, shot.target.y * height,
                             std::lerp(body.Tail(), body.Nose(), (shot.target.x + 1) / 2));
        // For a truck 4 long and 2 high, size is halfway between 4 and 5, so a distance of 1.40
        // gives 6.3.
        const float distance = shot.distance * size;
        // This is the camera's own right, as it uses the same yaw as the view. Taking the shift
        // off the target moves the aim to the left, which shows the truck right of the middle. The
        // 180 makes a bearing of 0 look from the nose towards the tail.
        const Vector3 shift = Euler(0, 180 + shot.bearing, 0) * kRight * (shot.aside * distance);
        views.push_back(
            {shot.name, {0, 180 + shot.bearing, 0}, {shot.tilt, 0, 0}, -distance, target - shift});
    }
    return MenuViewsText(design.name, views);
}

}  // namespace

std::vector<TruckOffer> TruckOffers() {
    std::vector<TruckOffer> offers;
    for (const std::string& name : Description::NamesIn("trucks")) {
        offers.push_back({name, Description::Load("trucks/" + name + ".json").Get<int>("price")});
    }
    // The sort is not stable, so trucks of equal price may come in any order.
    std::ranges::sort(offers, {}, &TruckOffer::price);
    return offers;
}

std::filesystem::path AuthoredViewsFile(const std::string& truckName) {
    return Files::Resource("trucks") / truckName / "views.txt";
}

void RegisterTrucks() {
    RegisterWheels();
    for (const std::string& name : Description::NamesIn("trucks")) {
        // The outer function draws the model and the one it returns only builds nodes from it.
        // They share the model through the pointer, so building another truck draws no meshes
        // again. The name is captured by value because the loop variable is gone by the time this
        // runs.
        Resources::RegisterPrefab(name + "/" + name, [name] {
            return [model = std::make_shared<const TruckModel>(TruckDesign::Load(name))](
                       Node& root) { model->Build(root); };
        });
        // Only the first entry spells out std::pair: the list's type is deduced from it, and the
        // braced entries then convert to that type.
        for (const auto& [ending, write] :
             {std::pair("/setup", &SetupText), {"/prices", &PricesText}, {"/views", &ViewsText}}) {
            Resources::RegisterText(name + ending,
                                    [name, write] { return write(TruckDesign::Load(name)); });
        }
    }
}

}  // namespace quib
