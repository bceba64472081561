/*
 * Opens each registered workshop scene by name and runs it for three simulated seconds, as one
 * parameterized test per scene. It passes if nodes are left at the top level and the error log
 * holds nothing but one known message.
 */
#include "workshop/workshop_scene.h"

#include "content/content.h"
#include "platform/render/graphics.h"
#include "platform/text.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, scene] : WorkshopScene::All()) names.push_back(name);
    return names;
}

// With a display, because the developer windows run only in frames that are drawn.
struct EveryWorkshopScene : RuntimeTest, testing::WithParamInterface<std::string> {
    EveryWorkshopScene()
        : RuntimeTest({.display = Display::Offscreen,
                       .width = 320,
                       .height = 180,
                       .fixedFrameTime = 0.02f,
                       .seed = 1}) {}
};

TEST_P(EveryWorkshopScene, StartsAndRunsWithoutAnError) {
    RegisterContent();
    WorkshopScene::Named(GetParam()).Open();
    for (int second = 0; second < 3; ++second) {
        // One frame is drawn at the start of each second, and the second itself then runs undrawn.
        Graphics::isDrawingWanted = true;
        RunFrames();
        Graphics::isDrawingWanted = false;
        RunSeconds(1);
    }
    EXPECT_FALSE(Scenes::TopNodes().empty());
    // That service is never there on a desktop.
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Each("Failed to Initialize the Facebook SDK"));
}

// SceneNames is called while tests are being registered, so the scenes must be listed by then,
// before a fixture exists. Test names may not contain dashes, which scene names such as
// "part-lists" do.
INSTANTIATE_TEST_SUITE_P(Workshop, EveryWorkshopScene, testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return ReplaceAll(info.param, "-", "_"); });

}  // namespace
}  // namespace quib
