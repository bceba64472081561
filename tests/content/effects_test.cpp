/*
 * Drives the truck through a world and collects the names of emitters with live particles, to
 * check that dust, mud and water each raise their own effects. DriveThrough does the driving and
 * sampling for each stretch.
 */
#include <set>

#include "bots/game_session.h"
#include "content/worlds/world_plan.h"
#include "platform/render.h"
#include "support/runtime_test.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

class EffectsInTheGame : public RuntimeTest {
protected:
    /// The names of the emitters that have particles in the air on the way.
    std::set<std::string> DriveThrough(Vector2 from, Vector2 to) {
        game.PutTruck(from, HeadingOf(to - from));
        game.RunSeconds(2);
        std::set<std::string> seen;
        // Drives for 40 times 0.1, or 4 seconds, and looks after each step, so short-lived
        // particles are caught too.
        for (int step = 0; step < 40; ++step) {
            game.SteerTowards(to, 12);
            game.RunSeconds(0.1f);
            for (const auto& emitter : Scenes::FindAll<ParticleSystem>()) {
                if (emitter->ParticleCount() > 0) seen.insert(emitter->GetNode().name);
            }
        }
        game.LetGo();
        return seen;
    }

    const WorldPlan plan = WorldPlan::Load("Level1");
    // Has to stay below plan, whose name it uses: members are initialised in the order they are
    // declared.
    GameSession game{*application, plan.name};
};

TEST_F(EffectsInTheGame, TheTruckThrowsUpWhatItDrivesThrough) {
    using testing::UnorderedElementsAre, testing::IsSupersetOf;
    const Route& trail = plan.trails.front();
    std::set<std::string> seen = DriveThrough(trail.PointAt(20), trail.PointAt(70));
    // Clods may or may not fly on the trail; without them the exact match holds either way.
    seen.erase("Clods");
    EXPECT_THAT(seen, UnorderedElementsAre("Dust", "Smoke"));

    const Feature& pit = *std::ranges::find(plan.features, Feature::Kind::Mud, &Feature::kind);
    EXPECT_THAT(DriveThrough(pit.ToWorld({0, -pit.radius}), pit.place), IsSupersetOf({"MudSpray"}));

    const Route& brook = plan.waters.back();
    const Vector2 ford = brook.PointAt(300), along = brook.DirectionAt(300);
    // Turned a quarter from the flow: along (0, 1) gives (1, 0). The drive runs from one width on
    // one side of the brook's line to one width on the other.
    const Vector2 across = Vector2(along.y, -along.x) * brook.width;
    EXPECT_THAT(DriveThrough(ford - across, ford + across), IsSupersetOf({"Drops", "Mist"}));

    const Material& paint = *game.Truck().PaintSlot(ColorType::Body).mat;
    EXPECT_TRUE(paint.Get<std::shared_ptr<Texture>>("_Skybox"));
}

}  // namespace
}  // namespace quib
