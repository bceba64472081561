/*
 * Opens the one "scene-tools" scene and checks the props in it by node path: followers that track
 * a moving ball, colliders and meshes merged into one, and a board painted with the pointer. The
 * fixture runs two seconds first, so each test looks at a scene already in motion.
 */
#include "workshop/props/scene_tools.h"

#include "content/content.h"
#include "platform/input.h"
#include "platform/render.h"
#include "support/runtime_test.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

struct SceneTools : RuntimeTest {
    SceneTools() {
        RegisterContent();
        WorkshopScene::Named("scene-tools").Open();
        RunSeconds(2);
    }
    static Node& At(std::string_view path) { return *Scenes::FindNode(path); }
};

TEST_F(SceneTools, FollowersGoWithTheBall) {
    const Vector3 ball = At("Orbit/Ball").Position();
    EXPECT_THAT(At("Ring").Position(), IsNear(ball, 1e-4f));
    EXPECT_THAT(At("Arrow").Forward(), IsNear(Normalize(ball - At("Arrow").Position()), 1e-3f));
    // The sledge takes over the ball's x alone and keeps its own height and depth.
    EXPECT_THAT(At("Sledge").Position(), IsNear(Vector3(ball.x, 0.15f, 0), 0.05f));
}

TEST_F(SceneTools, MergedCollidersCarryTheBall) {
    // Spheres of 0.4 m on a circle of 0.5 m, under one of 0.5 m.
    EXPECT_NEAR(At("Capstone").Position().y, 0.4f + std::sqrt(Square(0.9f) - Square(0.5f)), 0.03f);
}

TEST_F(SceneTools, ACombinedPartGoesOnFollowingItsNode) {
    const MeshRenderer& sails = *At("Mill/Sails").GetComponent<MeshRenderer>();
    // The combined mesh draws the sails now, so their own renderer has to be off or they would be
    // drawn twice.
    EXPECT_FALSE(sails.IsEnabled());
    const Drawing drawing = At("Mill").GetComponent<SkinnedMeshRenderer>()->Draw({});
    const MeshData& whole = drawing.mesh->Data();
    // The last vertex of the combined mesh comes from the sails. Moved by its bone, it must land
    // where the sails' node puts the same vertex.
    const Matrix4& bone = drawing.bones[static_cast<int>(whole.skin.back().bones.x)];
    EXPECT_THAT(
        TransformPoint(bone, whole.vertices.back().position),
        IsNear(sails.GetNode().TransformPoint(sails.mesh->Data().vertices.back().position), 1e-3f));
}

TEST_F(SceneTools, PaintsTheTexelUnderTheMouse) {
    const Node& board = At("Board");
    const Image& paper = board.GetComponent<MeshRenderer>()
                             ->GetMaterial()
                             .Get<std::shared_ptr<Texture>>("_MainTex")
                             ->GetImage();
    // The board is 3 m across, and its paper repeats twice each way: this is texel (20, 60).
    const Vector3 spot = board.TransformPoint(Vector3(10.25f, 30.25f, 0) * 3.0f / 48.0f);
    Input::Feed(TouchEvent{0, true, Vector2(Camera::Main()->WorldToScreenPoint(spot))});
    RunFrames();
    // Two repeats of 48 texels over 3 m double the factors above: 10.25 gives 20.5, the middle of
    // texel 20, and 30.25 gives 60.5, which wraps to row 12.
    EXPECT_EQ(paper.At(20, 60 - 48), kBlack) << "wrapped into the texture";
    EXPECT_EQ(std::ranges::count(paper.pixels, Pack(kBlack)), 1);
}

}  // namespace
}  // namespace quib
