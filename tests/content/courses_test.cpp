/*
 * Lays out the objectives of every world in the content and checks their number and spacing, then
 * feeds faulty course texts to LayOut and checks that each error names the member at fault.
 */
#include <gmock/gmock.h>

#include "content/objectives/world_objectives.h"

namespace quib {
namespace {

TEST(Courses, EveryWorldIsFullAndItsStartGatesAndGoatsKeepApart) {
    for (const std::string& name : Description::NamesIn("worlds")) {
        SCOPED_TRACE(name);
        const Land land(WorldPlan::Load(name), 8);
        const CoursePlan plan = CoursePlan::Load(name);
        // The predicate accepts every place, so it rules none out.
        const WorldObjectives objectives(land, plan, [](Vector2) { return true; });
        EXPECT_GE(plan.RaceCount(), 4);
        EXPECT_GE(plan.ChallengeCount(), 3);
        EXPECT_GE(objectives.coins.size(), 20u);
        EXPECT_EQ(objectives.goats.size(), 50u);
        EXPECT_TRUE(std::ranges::any_of(objectives.courses,
                                        [](const Course& course) { return course.laps > 1; }));

        const auto closestTwo = [](const std::vector<Vector2>& places) {
            float closest = kInfinity;
            for (size_t a = 0; a < places.size(); ++a) {
                // Taking b below a compares each pair once and never a place with itself, which
                // would give 0. With fewer than two places the result stays infinite and passes
                // any minimum, so the counts have to be checked separately.
                for (size_t b = 0; b < a; ++b)
                    closest = std::min(closest, Distance(places[a], places[b]));
            }
            return closest;
        };
        std::vector<Vector2> starts;
        starts.reserve(objectives.courses.size());
        // Each course must have at least one gate, as front() needs one.
        for (const Course& course : objectives.courses)
            starts.push_back(course.gates.front().place);
        EXPECT_GT(closestTwo(starts), 18);
        EXPECT_GT(closestTwo(objectives.goats), 100);
    }
}

TEST(Courses, AMistakeIsReportedWithItsMember) {
    const WorldPlan world = WorldPlan::Load("Level1");
    const std::pair<const char*, const char*> textsAndMembers[] = {
        {R"({"races": [{"trail": "Moon", "from": 0, "to": 1}]})", "trail"},
        {R"({"races": [{"trail": "Home Loop", "from": 0, "to": 0.5, "laps": 2}]})", "laps"},
        {R"({"challenges": [{"feature": "Moon"}]})", "feature"},
        {R"({"challenges": [{"feature": "Wallow", "through": [[0, 0]]}]})", "through"},
    };
    for (const auto& [text, member] : textsAndMembers) {
        // Built outside the lambda, so each text must parse; only LayOut is expected to throw. The
        // colon in the match ties the word to the member's name, as a bare "trail" might occur
        // elsewhere in a message.
        const CoursePlan plan(Description::Parse(text, "bad.json"));
        EXPECT_THAT(
            [&] { plan.LayOut(world); },
            testing::ThrowsMessage<std::exception>(testing::HasSubstr(std::string(member) + ":")));
    }
}

}  // namespace
}  // namespace quib
