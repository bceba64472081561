#include "platform/render/gl/still_picture.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

using Use = StillParts::Use;

constexpr uint64_t kView = 7;
const Bounds kMetreBox{Vector3(-0.5f), Vector3(0.5f)};

/// Things that stand at given heights, each one millimetre from standing still.
struct Scene {
    std::vector<Matrix4> placements;
    std::vector<StillParts::Thing> things;

    explicit Scene(int count) : placements(count, Matrix4(1)) {
        for (int i = 0; i < count; ++i)
            things.push_back({uint64_t(i + 1), 1, true, {}, kMetreBox, 0.001f});
    }
    void Raise(int thing, float metres) { placements[thing][3].y += metres; }
    std::vector<StillParts::Thing> Frame() {
        for (size_t i = 0; i < things.size(); ++i)
            things[i].placements = std::span(&placements[i], 1);
        return things;
    }
};

std::string PlanText(const StillParts::Plan& plan) {
    std::string text = plan.use == Use::DrawAll ? "all "
                       : plan.use == Use::Renew ? "renew "
                                                : "keep ";
    for (const bool kept : plan.isInPicture) text += kept ? 'P' : '-';
    return text;
}

// A picture holds what stood still over the frame before, serves until one of its things moves or
// changes, and takes a thing in again once that has settled.
TEST(StillParts, ThingsJoinThePictureWhenStillAndLeaveItWhenTheyMoveOrChange) {
    StillParts parts;
    Scene scene(3);
    const auto frame = [&](uint64_t view = kView) {
        return PlanText(parts.Decide(view, scene.Frame()));
    };

    EXPECT_EQ(frame(), "all ---") << "nothing has stood still yet";
    EXPECT_EQ(frame(), "renew PPP");
    EXPECT_EQ(frame(), "keep PPP");
    scene.Raise(0, 0.0004f);
    EXPECT_EQ(frame(), "keep PPP") << "a hair's move leaves the picture as it is";
    scene.Raise(0, 0.002f);
    EXPECT_EQ(frame(), "renew -PP");
    scene.things[1].print = 2;
    EXPECT_EQ(frame(), "renew --P") << "a thing that changes its looks leaves the picture too";
    for (int i = 0; i < StillParts::kGrowFrames; ++i) EXPECT_EQ(frame(), "keep --P") << i;
    EXPECT_EQ(frame(), "renew PPP") << "both have settled";

    scene.things[2].mayBeKept = false;
    EXPECT_EQ(frame(), "renew PP-") << "what moves with the clock is drawn in every frame";
    EXPECT_EQ(frame(2), "all ---") << "another view";
    EXPECT_EQ(frame(2), "renew PP-");
    scene.things.pop_back();
    scene.placements.pop_back();
    EXPECT_EQ(frame(2), "keep PP") << "what has gone is not drawn from the picture";
    scene.things.erase(scene.things.begin());
    scene.placements.erase(scene.placements.begin());
    EXPECT_EQ(frame(2), "renew P") << "a thing of the picture that has gone";
    EXPECT_FALSE(parts.IsStillView(3));
    EXPECT_TRUE(parts.IsStillView(3));
    EXPECT_EQ(frame(3), "all -") << "the frame that saw the view move noted no things";
}

// Moving a little in each frame, by less than it may, the picture of a thing never falls behind
// it by more than that, and it is soon drawn in every frame.
TEST(StillParts, AThingThatCreepsIsNeverLeftBehindInThePicture) {
    StillParts parts;
    Scene scene(2);
    float drawnAt = 0;
    StillParts::Plan plan;
    for (int i = 0; i < 40; ++i) {
        scene.Raise(0, 0.0006f);
        plan = parts.Decide(kView, scene.Frame());
        const float y = scene.placements[0][3].y;
        if (plan.use == Use::Renew && plan.isInPicture[0]) drawnAt = y;
        if (plan.use == Use::Keep && plan.isInPicture[0]) EXPECT_LE(y - drawnAt, 0.001f) << i;
    }
    EXPECT_EQ(PlanText(plan), "keep -P");
}

}  // namespace
}  // namespace quib
