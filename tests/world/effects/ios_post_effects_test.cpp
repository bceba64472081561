/*
 * Renders three coloured bands through IOSPostEffects and reads pixels of the captured screen to
 * see blur and glow. One camera draws the scene with the effects, and a second, later one puts the
 * result on the screen. The same picture is checked in three modes, which vary the cheap path and
 * the custom buffer size.
 */
#include "world/effects/ios_post_effects.h"

#include "content/modeling/primitives.h"
#include "platform/render.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

struct Mode {
    bool isCheap;
    bool hasCustomSize;
};

class PostEffects : public RuntimeTest, public testing::WithParamInterface<Mode> {
protected:
    PostEffects() : RuntimeTest({Display::Offscreen, 256, 128, 0.02f, 1}) {}

    /// Fills the lower half of the view between two directions, given as tangents.
    static Node& AddBand(Node& scene, Vector2 across, float distance, Color color) {
        Node& band = scene.AddChild("Band", kForward * distance);
        // Scaling by the distance keeps a band's place in the view: an edge at tangent 0.4 lies
        // 1.6 to the side at distance 4 and 40 at distance 100, in the same column.
        const Shape shape =
            Block({across[0], -1, 0}, {across[1], 0, 0.001f}).Scale(Vector3(distance));
        MeshRenderer::Add(band, shape.ToMesh(), Material::Make("unlit", {{"_Color", color}}));
        return band;
    }
    Routine Capture() {
        // The screen holds the finished picture only once the frame has ended.
        co_await EndOfFrame();
        picture = Graphics::CaptureScreen();
    }

    Image picture;
};

TEST_P(PostEffects, WhatIsOutOfFocusBlursAndWhatIsBrightGlows) {
    constexpr Color kDull{0.5f, 0, 0}, kBright{0.8f, 0.8f, 0.8f};
    Handle<IOSPostEffects> effects;
    Scenes::CreateNode("Scene", [&](Node& scene) {
        Node& eye = scene.AddChild("Main Camera");
        eye.AddComponent<Camera>();
        effects = eye.AddComponent<IOSPostEffects>();
        effects->cheapPostEffects = GetParam().isCheap;
        effects->useCustomCamerabufferSize = GetParam().hasCustomSize;
        effects->cameraBufferWidth = effects->cameraBufferHeight = 128;
        effects->CaptureBufferWidth = 128;
        effects->CaptureBufferHeight = 32;
        effects->bloomCutoff = 0.1f;
        // Focus is on the left band at distance 4. The middle one, of the same colour but at 100,
        // is out of focus, and the right one is in focus but bright.
        effects->focusNode = AddBand(scene, {-2, -0.4f}, 4, kDull);
        AddBand(scene, {-0.4f, 0.4f}, 100, kDull);
        AddBand(scene, {0.4f, 2}, 4, kBright);

        auto& screen = scene.AddChild("Screen").AddComponent<Camera>();
        // The higher depth makes this camera come after the main one. It draws no objects and
        // clears depth alone, so it serves just to carry the final blit.
        screen.depth = 1;
        screen.cullingMask = 0;
        screen.clear = Camera::Clear::DepthOnly;
        screen.GetNode().AddComponent<IOSPostEffectsFinalBlit>();
    });
    RunFrames(2);
    effects->StartRoutine(Capture());
    // The routine waits for the end of a frame, so one more has to run before the picture exists.
    RunFrames();

    // The bands end at row 64.
    EXPECT_NEAR(picture.At(30, 61).r, kDull.r, 0.01f);
    // Row 61 is three rows from the edge, so blur mixes the dark background in here, but not at
    // row 10, far inside the band.
    EXPECT_LT(picture.At(128, 61).r, kDull.r - 0.05f);
    EXPECT_NEAR(picture.At(128, 10).r, kDull.r, 0.01f);
    // In focus and away from the edge, the band can exceed its own colour just by the added glow.
    EXPECT_GT(picture.At(226, 10).r, kBright.r + 0.03f);
}

INSTANTIATE_TEST_SUITE_P(, PostEffects,
                         testing::Values(Mode{false, true}, Mode{false, false}, Mode{true, true}));

}  // namespace
}  // namespace quib
