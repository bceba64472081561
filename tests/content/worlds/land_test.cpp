/*
 * Checks the lands built from the world plans: slopes, fords and clearance along the trails, the
 * skirts between coarse and fine ground, the report of a bad plan, and the current of a water.
 * EveryLand runs once for each of seven level names, while the other tests use a single plan or a
 * Route made by hand. A Land keeps its plan, from which the trail test reads the trails and
 * features.
 */
#include "content/worlds/land/ground.h"
#include "content/worlds/scenery/nature.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quib {
namespace {

class EveryLand : public testing::TestWithParam<std::string> {};

TEST_P(EveryLand, TrailsAreGentleClearAndFordable) {
    const Land land(WorldPlan::Load(GetParam()));
    const WorldPlan& plan = land.plan;
    float deepest = 0;
    for (const Route& trail : plan.trails) {
        for (const Vector2& place : trail.points) {
            // Places within 1.3 radii of a feature are left out, so slope and depth are judged on
            // the trail between features.
            const auto isOnFeature = [&](const Feature& feature) {
                return Distance(place, feature.place) < 1.3f * feature.radius;
            };
            if (std::ranges::any_of(plan.features, isOnFeature)) continue;
            ASSERT_LT(Angle(land.NormalAt(place), kUp), 24)
                << trail.name << " at " << place.x << ", " << place.y;
            // Depth is taken below y = 0: ground at -0.5 counts as 0.5. Each land needs a ford
            // deeper than 0.3, but none as deep as 0.7.
            deepest = std::max(deepest, -land.GroundAt(place).y);
        }
    }
    EXPECT_GT(deepest, 0.3f);
    EXPECT_LT(deepest, 0.7f);

    const Nature nature(land);
    const float half = WorldPlan::kHalfSize;
    for (const Specimen& specimen : nature.Scatter({-half, -half, 2 * half, 2 * half})) {
        ASSERT_GT(land.SiteAt({specimen.position.x, specimen.position.z}).toTrail, 1.4f);
    }
    EXPECT_LT(std::ranges::min(plan.features | std::views::transform([&](const Feature& feature) {
                                   return Distance(feature.place, plan.StartPlace());
                               })),
              100);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryLand,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6",
                                         "Level7"));

TEST(Ground, TheSkirtsOfCoarseAndDetailedCellsCloseTheGapBetweenThem) {
    const Land land(WorldPlan::Load("Level2"));
    const MeshData patch = Ground(land).Patch({0, 0}, 4, 4);
    // Takes vertex 4 as the foot of the skirt under the corner {0, 0}. Its drop is the largest gap
    // that a skirt can hide.
    const float skirt = land.Height({0, 0}) - patch.vertices.at(4).position.y;
    for (int border = 0; border < land.Side(); border += 64) {
        for (int along = 0; along < land.Side() - 1; ++along) {
            for (const bool isRow : {false, true}) {
                const auto heightAt = [&](int i) {
                    return land.Height(isRow ? glm::ivec2(i, border) : glm::ivec2(border, i));
                };
                // At along = 6 this is halfway between the heights at 4 and 8. The last step stays
                // on the grid when Side() is one more than a multiple of 4.
                const float coarse =
                    Lerp(heightAt(along / 4 * 4), heightAt(along / 4 * 4 + 4), along % 4 / 4.0f);
                ASSERT_LT(std::abs(coarse - heightAt(along)), skirt);
            }
        }
    }
}

TEST(WorldPlan, ABadDescriptionIsReportedWithItsFileAndMember) {
    // If the text to replace were not found, the plan would stay good and the test would fail for
    // want of an error.
    const std::string text = ReplaceAll(Files::Read(Files::Resource("worlds/Level1.json")).value(),
                                        R"("trail": "Home Loop")", R"("trail": "Lost Loop")");
    EXPECT_THAT([&] { WorldPlan("Bad", Description::Parse(text, "worlds/Bad.json")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("worlds/Bad.json: features[0].trail")));
}

TEST(WorldPlan, AWaterFlowsFromItsFirstPlaceTowardsItsLastAndIsStillAshore) {
    // Half the width is 5: at 4 from the middle line the current is full, at 7.5 it is half, and
    // at 12 it is gone.
    const Route brook{.name = "Brook", .width = 10, .current = 0.8f, .points = {{0, 0}, {0, 100}}};
    const struct {
        Vector2 place;
        float speed;
    } cases[] = {{{0, 50}, 0.8f}, {{4, 20}, 0.8f}, {{7.5f, 20}, 0.4f}, {{12, 20}, 0}};
    for (const auto& [place, speed] : cases) {
        SCOPED_TRACE(place.x);
        EXPECT_NEAR(brook.CurrentAt(place).y, speed, 0.01f);
        EXPECT_EQ(brook.CurrentAt(place).x, 0);
    }
    const Route still{.name = "Pond", .width = 10, .points = {{0, 0}, {0, 100}}};
    EXPECT_EQ(still.CurrentAt({0, 50}), Vector2());
}

}  // namespace
}  // namespace quib
