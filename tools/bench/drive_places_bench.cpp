// Every world keeps places that stop a stock truck driven without its tools, and that the tools get
// it through: mud, a climb, a lane of humps that lifts two diagonal wheels, and deep water. Each is
// driven through the controls in the real game, once as a careless driver takes it, in high range
// with open differentials, and once with low range and the locks, or with the snorkel.
#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "bots/game_session.h"
#include "content/description.h"
#include "content/worlds/world_plan.h"

namespace quib {
namespace {

struct Place {
    const char* name;
    Feature::Kind kind;
    float rushKmh;   ///< As a careless driver takes it: at a run, or humps at a crawl.
    float crawlKmh;  ///< In low range, with the locks.
};

constexpr Place kPlaces[] = {{"mud", Feature::Kind::Mud, 100, 8},
                             {"climb", Feature::Kind::Climb, 100, 8},
                             {"twist", Feature::Kind::Twist, 8, 6}};

/// The deepest or highest feature of its kind.
const Feature* Greatest(const WorldPlan& plan, Feature::Kind kind) {
    const Feature* greatest = nullptr;
    for (const Feature& feature : plan.features) {
        if (feature.kind == kind && (!greatest || feature.height > greatest->height))
            greatest = &feature;
    }
    return greatest;
}

void MeasurePlaces() {
    Application application(PlayOptions());
    const std::vector<std::string> worlds = Description::NamesIn("worlds");
    GameSession game(application, worlds.front());
    int stopped = 0, through = 0, places = 0;
    for (int index = 0; index < std::ssize(worlds); ++index) {
        if (index > 0) game.Travel(index);
        const WorldPlan plan = WorldPlan::Load(worlds[index]);
        const std::string world = worlds[index];
        using enum Drivetrain::GearRange;
        using enum Drivetrain::DiffLocker;
        for (const Place& place : kPlaces) {
            const Feature* feature = Greatest(plan, place.kind);
            if (!feature) continue;
            const std::string key = fmt::format("{}.{}", world, place.name);
            const bool isCarelessThrough = CrossesFeature(application, game, *feature, High, None,
                                                          place.rushKmh, key + "-high-open.png");
            const bool isThrough = CrossesFeature(application, game, *feature, Low, Both,
                                                  place.crawlKmh, key + "-low-locked.png");
            Report("places." + key + "_high_open", isCarelessThrough);
            Report("places." + key + "_low_locked", isThrough);
            ++places;
            stopped += !isCarelessThrough;
            through += isThrough;
        }
        // The widest water is a lake rather than a brook.
        const auto lake = std::ranges::max_element(plan.waters, {}, &Route::width);
        if (lake == plan.waters.end()) continue;
        const std::string key = fmt::format("{}.water", world);
        const Wading stock = WadeIntoDeepest(application, game, *lake, false, key + "-stock.png");
        const Wading snorkel =
            WadeIntoDeepest(application, game, *lake, true, key + "-snorkel.png");
        Report("places." + key + "_stock_m", stock.depth);
        Report("places." + key + "_snorkel_m", snorkel.depth);
        ++places;
        stopped += stock.depth < snorkel.depth;
        through += snorkel.depth > stock.depth;
    }
    Report("places.count", places);
    Report("places.stopped_careless", stopped);
    Report("places.through_with_tools", through);
}

const BenchGroup kGroup("places", MeasurePlaces);

}  // namespace
}  // namespace quib
