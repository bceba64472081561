/*
 * Turns the description of a truck into a TruckDesign. The order matters: the rig is read first,
 * because the body needs its wheelbase, track and tyre width, and the rig's collision hulls are
 * then shaped from the finished body. Styles are given by name and looked up in the lists of known
 * ones; an unknown name fails at its own entry and lists the valid names.
 */
#include "content/trucks/truck_design.h"

#include <numeric>

#include "content/trucks/body/cab.h"
#include "content/trucks/wheels/wheel_styles.h"
#include "platform/text.h"

namespace quib {
namespace {

// In the order of ColorType, because Read fills `paint` by position.
constexpr std::array<const char*, kColorTypeCount> kPaintNames = {"body", "metal",  "tube", "axle",
                                                                  "ring", "spokes", "bolts"};
// At two numbers per style, a category has room for 25 styles before it runs into the next one's
// numbers.
constexpr int kNumbersPerCategory = 50;
constexpr int kNumbersPerStyle = 2;

/// The place in `list` of the entry of this name.
template <class List>
int PlaceOf(const List& list, std::string_view name, const Description& blamed) {
    std::vector<std::string> known;
    known.reserve(std::size(list));
    for (const auto& entry : list) known.emplace_back(entry.name);
    const auto found = std::ranges::find(known, name);
    // This relies on Fail not returning, since the place would otherwise be one past the end.
    if (found == known.end()) blamed.Fail("expected one of " + Join(known, ", "));
    return static_cast<int>(found - known.begin());
}

TruckDesign::Category ReadCategory(const std::string& name, const Description& styles) {
    const int place = PlaceOf(PartCategories(), name, styles);
    const PartCategory& known = PartCategories()[place];
    TruckDesign::Category category{known.name};
    for (const Description& word : styles.Items()) {
        PartOption& option = category.options.emplace_back();
        // The empty option still takes its place in the list, so a truck whose first word is
        // "none" is sold with nothing fitted.
        if (word.As<std::string>() == "none") continue;
        const int style = PlaceOf(known.styles, word.As<std::string>(), word);
        // The third style of the first category gets 50 + 2 * 2 = 54, which leaves 55 for its
        // spare wheel.
        option = {&known.styles[style],
                  (place + 1) * kNumbersPerCategory + style * kNumbersPerStyle};
    }
    if (category.options.empty()) styles.Fail("expected at least one style");
    return category;
}

template <class Style>
void OfferAll(const std::vector<Style>& styles, const Description& stock, std::vector<int>& types,
              int& stockType) {
    types.resize(styles.size());
    std::iota(types.begin(), types.end(), 0);
    stockType = PlaceOf(styles, stock.As<std::string>(), stock);
}

/// Makes the truck collide where it is seen.
void FitRigToBody(RigDesign& rig, const Hull& hull) {
    const BodyDesign& body = hull.design;
    const float nose = body.Nose() + body.face.bow + 0.1f, tail = body.Tail() - 0.1f,
                lip = body.chin - 0.05f;
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    const float roof = high.y + Cab::kRoofRise / 2;
    // Each hull is a width and a side outline of (z, y) points. The body's is 97% of its full
    // width. The cab's is the mean of its widths at the bottom and top: halves of 0.8 and 0.6 give
    // 1.4.
    rig.hulls = {
        {1.94f * hull.HalfWidth(),
         {{tail, lip},
          {-body.axle, body.sill},
          {body.axle, body.sill},
          {nose, lip},
          {body.Nose(), hull.Belt(nose)},
          {low.front, low.y},
          {body.Tail(), hull.Belt(tail)}}},
        {low.half + high.half,
         {{low.back, low.y}, {low.front, low.y}, {high.front, roof}, {high.back, roof}}},
    };
    rig.winch = FairleadPosition(hull);
}

}  // namespace

TruckDesign TruckDesign::Load(const std::string& name) {
    return Read(name, Description::Load("trucks/" + name + ".json"));
}

TruckDesign TruckDesign::Read(const std::string& name, const Description& truck) {
    TruckDesign design{
        .name = name, .price = truck.Get<int>("price"), .rig = RigDesign::Read(truck["rig"])};
    for (int slot = 0; slot < kColorTypeCount; ++slot)
        design.paint[slot] = truck["paint"].Get<Color>(kPaintNames[slot]);

    RigDesign& rig = design.rig;
    OfferAll(WheelStyles::All().tires, truck["tire"], rig.wheels.tireType,
             rig.wheels.tireTypesDefault);
    OfferAll(WheelStyles::All().rims, truck["rim"], rig.wheels.wheelTypes,
             rig.wheels.wheelTypesDefault);
    // The last argument is the distance from the centre line to the inner face of a stock tyre: a
    // track of 1.6 and a tyre 0.3 wide give 0.65.
    design.body =
        BodyDesign::Read(truck["body"], rig.wheelbase / 2, (rig.track - rig.StockTireWidth()) / 2);
    FitRigToBody(rig, Hull(design.body));

    // The parts screen opens on this one.
    const std::string_view first = PartCategories().front().name;
    if (!truck["parts"].Has(first))
        truck["parts"].Fail(fmt::format("expected a category {}", first));
    for (const auto& [category, styles] : truck["parts"].Members())
        design.categories.push_back(ReadCategory(category, styles));
    return design;
}

}  // namespace quib
