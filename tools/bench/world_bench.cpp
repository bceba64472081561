#include <map>
#include <string>

#include <fmt/format.h>

#include "bench/bench.h"
#include "bots/game_session.h"
#include "content/worlds/world_plan.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_slave.h"
#include "world/graphics_settings_gui.h"
#include "world/levels/setup_level.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

constexpr float kFrameSeconds = 1 / 60.0f;

/// Follows the first trail of a world.
class TrailDriver {
public:
    TrailDriver(Application& application, GameSession& game)
        : application(application),
          game(game),
          trail(WorldPlan::Load(LevelManager::Instance()->currentLevel).trails.front()) {}

    double FramesPerSecond(float seconds, bool isDrawn) {
        Graphics::isDrawingWanted = isDrawn;
        application.RunFrame();  // Uploads what has come into view since the last drawn frame.
        const int frames = RoundToInt(seconds / kFrameSeconds);
        const Stopwatch watch;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 6 == 0) Steer();
            application.RunFrame();
        }
        Graphics::isDrawingWanted = false;
        return frames / watch.Seconds();
    }

private:
    void Steer() {
        const Vector3 position = game.Truck().GetNode().Position();
        while (Distance(trail.points[next], Vector2(position.x, position.z)) < 12)
            next = (next + 1) % trail.points.size();
        game.SteerTowards(trail.points[next], 12);
    }

    Application& application;
    GameSession& game;
    Route trail;
    size_t next = 0;
};

/// Presses the settings screen's buttons until each option reads as given.
void SetOptions(const std::map<GraphicsSettingsType, std::string>& labels) {
    GraphicsSettingsGUI& options = *GraphicsSettingsGUI::Instance();
    for (const auto& button :
         Scenes::FindNode("UI")->GetComponentsInChildren<GraphicsSettingsElement>(Search::All)) {
        const auto wanted = labels.find(button->graphicsType);
        while (wanted != labels.end() && options.LabelOf(wanted->first) != wanted->second)
            options.AdjustSetting(*button, GraphicsSettingsElement::UpOrDown::UP);
    }
}

double FpsWithLowestOptions(TrailDriver& driver) {
    using enum GraphicsSettingsType;
    const std::map<GraphicsSettingsType, std::string> lowest{{Terrain, "Low"},
                                                             {Shadows, "Off"},
                                                             {TextureSize, "Low"},
                                                             {Resolution, "Low"},
                                                             {Fog, "Off"}};
    auto usual = lowest;
    for (auto& [type, label] : usual) label = GraphicsSettingsGUI::Instance()->LabelOf(type);
    SetOptions(lowest);
    const double fps = driver.FramesPerSecond(3, true);
    SetOptions(usual);
    return fps;
}

/// Notes the wall time from the request for a world until it has loaded.
struct LoadTimer : Component {
    double seconds = 0;

    Routine Time(std::string world) {
        // At the end of the very frame of the request: by the next, the old world has gone.
        while (LevelManager::Instance()->currentLevel != world) co_await EndOfFrame();
        const Stopwatch watch;
        Graphics::isDrawingWanted = true;
        const Handle<SetupLevel> old = SetupLevel::Instance();
        co_await Until([&] { return !old && SetupLevel::IsLoaded(); });
        seconds = std::max(seconds, watch.Seconds());
        Graphics::isDrawingWanted = false;
    }
};

void MeasureWorlds() {
    Application application({Display::Offscreen, 1280, 720, kFrameSeconds, 1});
    Graphics::isDrawingWanted = false;
    GameSession game(application, Description::NamesIn("worlds").back());
    auto& timer = Scenes::CreateNode("Timer").AddComponent<LoadTimer>();
    const std::vector<LevelManager::Level> levels = TruckAndLevelManager::Instance()->levels;

    double usualFps = kInfinity, lowFps = kInfinity, undrawnFps = kInfinity, mib = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        timer.StartRoutine(timer.Time(levels[index].name));
        game.Travel(index);
        TrailDriver driver(application, game);
        const double undrawn = driver.FramesPerSecond(20, false);
        const double usual = driver.FramesPerSecond(3, true);
        const double low = FpsWithLowestOptions(driver);
        const std::string& name = levels[index].name;
        Report(fmt::format("world.{}.fps_default", name), usual);
        Report(fmt::format("world.{}.fps_low", name), low);
        Report(fmt::format("world.{}.realtime_x", name), undrawn * kFrameSeconds);
        undrawnFps = std::min(undrawnFps, undrawn);
        usualFps = std::min(usualFps, usual);
        lowFps = std::min(lowFps, low);
        mib = std::max(mib, ResidentMib());
        game.LetGo();
    }
    // The garage of the last world, with the trucks that are not driven parked beside the player's.
    MainMenuButtons::Instance()->MainMenu();
    game.RunSeconds(2);
    Graphics::isDrawingWanted = true;
    application.RunFrame();
    const Stopwatch garage;
    constexpr int kGarageFrames = 90;
    for (int frame = 0; frame < kGarageFrames; ++frame) application.RunFrame();
    Graphics::isDrawingWanted = false;
    Report("world.garage_fps", kGarageFrames / garage.Seconds());
    Report("world.count", static_cast<double>(levels.size()));
    Report("world.load_s", timer.seconds);
    Report("world.fps_default", usualFps);
    Report("world.fps_low", lowFps);
    Report("world.rss_mib", mib);
    Report("world.realtime_x", undrawnFps * kFrameSeconds);
}

const BenchGroup kGroup("world", MeasureWorlds);

}  // namespace
}  // namespace quib
