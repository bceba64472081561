/*
 * Draws an engine's curves pixel by pixel into an image and shows it with a legend. Show picks the
 * scales from the engine's limits, then lays down paper, rules, the mark of the present speed and
 * the curves, each over the last. The image is drawn anew in each call, so the graph follows
 * changes to the engine. Stroke inks one column at a time and serves the upright rules, the mark
 * and the curves.
 */
#include "workshop/tuning/torque_graph.h"

#include <fmt/core.h>

#include "platform/debug_gui.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 220;
constexpr float kRpmPerLine = 1000;
constexpr float kUnitsPerLine = 100;  ///< N·m and CV share the scale.
constexpr Color kPaper = Color::Hex(0x14191f);
constexpr Color kRule = Color::Hex(0x323b46);

struct Plot {
    const char* name;
    Color color;
    float (*at)(const Drivetrain& engine, float rpm);
};

// Order matters: later curves cover earlier ones, and the legend follows the same order.
constexpr Plot kPlots[] = {
    {"Reference", Color::Hex(0x77808a),
     [](const Drivetrain& e, float rpm) { return e.CalcReferenceTorque(e.powerMultiplier, rpm); }},
    {"Friction", Color::Hex(0xd873d0),
     [](const Drivetrain& e, float rpm) {
         return e.CalcEngineFrictionTorque(e.powerMultiplier, rpm);
     }},
    {"Net power", Color::Hex(0xf2cc4a),
     [](const Drivetrain& e, float rpm) {
         return e.CalcEnginePower(rpm, true, e.powerMultiplier);
     }},
    {"Power (CV)", Color::Hex(0xff5c4d),
     [](const Drivetrain& e, float rpm) {
         return e.CalcEnginePower(rpm, false, e.powerMultiplier);
     }},
    {"Torque (Nm)", Color::Hex(0x54a8ff),
     [](const Drivetrain& e, float rpm) { return e.CalcEngineTorque(e.powerMultiplier, rpm); }},
};

/// The top of a scale: a line beyond the first that lies above `value`.
float ScaleTop(float value, float step) {
    // 6500 in steps of 1000 gives 8000, and 6000 gives 7000. Even 0 gives one step, so Show
    // doesn't divide by zero.
    return step * std::ceil(value / step) + step;
}

/// Inks a column between two heights, and blends the pixels at the ends.
void Stroke(Image& image, int x, float from, float to, Color color) {
    if (x < 0 || x >= kWidth) return;
    // A pixel is added at either end, so a flat curve is still 2 pixels thick. At height 10.5 the
    // ink runs from 9.5 to 11.5 and covers rows 9, 10 and 11 by 0.5, 1 and 0.5.
    const float low = Clamp(std::min(from, to) - 1, 0, kHeight);
    const float high = Clamp(std::max(from, to) + 1, 0, kHeight);
    for (int y = FloorToInt(low); y < high; ++y) {
        const float cover = std::min(high, y + 1.0f) - std::max<float>(low, y);
        image.Set(x, y, Lerp(image.At(x, y), color, cover));
    }
}

/// `pixelsPerUnit` is by rpm, and by N·m or CV.
void DrawRules(Image& image, Vector2 pixelsPerUnit) {
    for (float x = 0; x < kWidth - 1; x += kRpmPerLine * pixelsPerUnit.x) {
        Stroke(image, RoundToInt(x), 0, kHeight, kRule);
    }
    // Stopping below kHeight - 1 keeps the rounded row inside the image.
    for (float y = 0; y < kHeight - 1; y += kUnitsPerLine * pixelsPerUnit.y) {
        for (int x = 0; x < kWidth; ++x) image.Set(x, RoundToInt(y), kRule);
    }
}

void DrawPlot(Image& image, Vector2 pixelsPerUnit, const Plot& plot, const Drivetrain& engine) {
    const auto heightAt = [&](int x) {
        return plot.at(engine, x / pixelsPerUnit.x) * pixelsPerUnit.y;
    };
    for (int x = CeilToInt(engine.minRPM * pixelsPerUnit.x);
         x + 1 < engine.maxRPM * pixelsPerUnit.x; ++x) {
        // Spanning the heights at two neighbouring columns leaves no gaps where the curve is
        // steep.
        Stroke(image, x, heightAt(x), heightAt(x + 1), plot.color);
    }
}

}  // namespace

TorqueGraph::TorqueGraph() : grid(Image(kWidth, kHeight)) {}

void TorqueGraph::Show(const Drivetrain& engine) {
    const float peak = std::max(engine.maxTorque, engine.maxPower) * engine.powerMultiplier;
    const Vector2 top(ScaleTop(engine.maxRPM, kRpmPerLine), ScaleTop(peak, kUnitsPerLine));
    const Vector2 pixelsPerUnit = Vector2(kWidth, kHeight) / top;

    Image& image = grid.Edit() = Image(kWidth, kHeight, kPaper);
    DrawRules(image, pixelsPerUnit);
    Stroke(image, RoundToInt(engine.rpm * pixelsPerUnit.x), 0, kHeight, Color::Hex(0x5fd37a));
    for (const Plot& plot : kPlots) DrawPlot(image, pixelsPerUnit, plot, engine);

    DebugGui::Picture(grid, {kWidth, kHeight});
    DebugGui::Label(fmt::format("0..{:.0f} rpm across, 0..{:.0f} up", top.x, top.y));
    for (const Plot& plot : kPlots) {
        if (&plot != kPlots) DebugGui::SameLine();
        DebugGui::Label(plot.name, plot.color);
    }
}

}  // namespace quib
