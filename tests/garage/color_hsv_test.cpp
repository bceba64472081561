/*
 * Checks the colour conversion against a table in both directions, and the price that the paint
 * shop asks for a category.
 */
#include "garage/paint/color_hsv.h"

#include <gtest/gtest.h>

#include "garage/paint/color_selection_gui.h"

namespace quib {
namespace {

TEST(ColorHSV, ConvertsBothWaysInEverySector) {
    // A grey has no hue, which is written as -1. For {0.6, 0.8, 0} green is largest, so the hue is
    // 60 * (2 + (0 - 0.6) / 0.8) = 75.
    const std::pair<Color, ColorHSV> cases[] = {
        {{0, 0, 0}, {-1, 0, 0}},           {{0.4f, 0.4f, 0.4f}, {-1, 0, 0.4f}},
        {{1, 0.25f, 0}, {15, 1, 1}},       {{0.6f, 0.8f, 0}, {75, 1, 0.8f}},
        {{0.2f, 1, 0.4f}, {135, 0.8f, 1}}, {{0, 0.75f, 1}, {195, 1, 1}},
        {{0.25f, 0, 1}, {255, 1, 1}},      {{1, 0, 0.25f}, {345, 1, 1}},
    };
    for (const auto& [color, hsv] : cases) {
        const ColorHSV found(color);
        // The distance mixes degrees with fractions, so its tolerance is wider than the one for
        // colours below.
        EXPECT_LT(Distance(Vector3(found.h, found.s, found.v), Vector3(hsv.h, hsv.s, hsv.v)), 1e-3f)
            << hsv.h;
        EXPECT_LT(Distance(hsv.ToColor().Rgb(), color.Rgb()), 1e-5f) << hsv.h;
    }
}

}  // namespace
}  // namespace quib

namespace quib {
namespace {

TEST(PaintCost, EachCategoryHasItsPriceAndAnUnknownOneTheHighest) {
    using enum ColorCategory;
    EXPECT_EQ(ColorSelectionGUI::GetCost(PrimaryColor), 1000);
    EXPECT_EQ(ColorSelectionGUI::GetCost(SecondaryColor), 500);
    EXPECT_EQ(ColorSelectionGUI::GetCost(TertiaryColor), 500);
    // 7 stands for a value outside the named categories, which falls to the highest price.
    EXPECT_EQ(ColorSelectionGUI::GetCost(static_cast<ColorCategory>(7)), 10000);
}

}  // namespace
}  // namespace quib
