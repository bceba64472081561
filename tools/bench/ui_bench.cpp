#include "bench/bench.h"
#include "content/ui/kit.h"
#include "platform/application.h"
#include "platform/render/graphics.h"
#include "platform/scene.h"

namespace quib {
namespace {

/// Six clipping lists of ten rows, each a plate, an icon and three labels.
void BuildBusyScreen(Node& scene) {
    Node& screen = kit::Screen(scene, "Busy");
    for (const Slot& column :
         kit::Card(kit::Dock(screen, "Dock", kit::kMiddle, {1240, 680}), "Card").Columns(6)) {
        const kit::ListParts list = kit::List(column, "List");
        for (int row = 0; row < 10; ++row) {
            kit::ListRow(list.row, "Row", "flag", fmt::format("Race {}", row), "Best 1:07",
                         "2,500");
        }
    }
}

void MeasureUi() {
    constexpr int kFrames = 100;
    Application application({.display = Display::Offscreen, .fixedFrameTime = 0.02f});
    Node& scene = Scenes::CreateNode("Scene", BuildBusyScreen);
    application.RunFrame();
    Report("ui.widgets", scene.GetComponentsInChildren<UIWidget>().size());
    Report("ui.draw_calls", Graphics::LastFrame().overlayDrawCalls);

    const Stopwatch watch;
    for (int frame = 0; frame < kFrames; ++frame) application.RunFrame();
    Report("ui.frame_ms", watch.Seconds() * 1000 / kFrames);
}

const BenchGroup kGroup("ui", MeasureUi);

}  // namespace
}  // namespace quib
