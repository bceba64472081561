/*
 * Drives the game's truck through the built worlds and checks what the player meets there: trails,
 * mud, cells, cameras, travel and props. The fixture holds a running session and the plan of
 * Level1, from which the tests take the places and directions of features. A typical test puts the
 * truck before a feature, steers it there with a time limit and then reads physics, meshes or
 * settings. Much of the state lies in singletons and static members, so the order of steps within
 * a test matters.
 */
#include <malloc.h>

#include "bots/game_session.h"
#include "content/worlds/world_plan.h"
#include "controls/cameras/gameplay_camera.h"
#include "garage/garage_bays.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "persistence/save_manager.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "support/runtime_test.h"
#include "truck/parts/combine_meshes.h"
#include "truck/truck_main_slave.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/cells/cell_baker.h"
#include "world/effects/ios_post_effects.h"
#include "world/effects/surface_tweaks.h"
#include "world/effects/tree_shader_switcher.h"
#include "world/graphics_settings_gui.h"
#include "world/levels/detect_terrain_texture.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"
#include "world/marks/mudmarks.h"
#include "world/props/ball.h"
#include "world/props/deform.h"
#include "world/props/props.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

using enum Feature::Kind;

class Worlds : public RuntimeTest {
protected:
    Vector3 Position() const { return game.Truck().GetNode().Position(); }
    // The place on the ground plan, with the world's z as second coordinate, as the plan's
    // features and trails use it.
    Vector2 Place() const { return {Position().x, Position().z}; }
    /// False when the truck has not got there in time.
    bool DriveTo(Vector2 place, float speed, float seconds) {
        const bool hasArrived = RunUntil(
            [&] {
                game.SteerTowards(place, speed);
                return Distance(Place(), place) < 4;
            },
            seconds);
        game.LetGo();
        return hasArrived;
    }
    // Needs the plan to contain a feature of this kind, because the result of the search is
    // dereferenced directly.
    const Feature& First(Feature::Kind kind) const {
        return *std::ranges::find(plan.features, kind, &Feature::kind);
    }
    // Negative y in the feature's own frame lies before it. The truck also faces along the
    // feature's direction, so driving straight on leads into it.
    void PutBefore(const Feature& feature, float distance) {
        game.PutTruck(feature.ToWorld({0, -distance}), HeadingOf(feature.direction));
    }
    // Compares on the ground plan and ignores height, so one rut vertex within the pit's radius is
    // enough, however deep it lies.
    static bool HasRutsIn(const Feature& pit) {
        const MeshData& ruts = Mudmarks::Instance()->GetComponent<MeshRenderer>()->mesh->Data();
        return std::ranges::any_of(ruts.vertices, [&](const Vertex& vertex) {
            return Distance(Vector2(vertex.position.x, vertex.position.z), pit.place) < pit.radius;
        });
    }

    // The session is asked for a world called Nowhere and yet ends up in Level1, as the first test
    // confirms. That is why the plan below is the one for Level1.
    GameSession game{*application, "Nowhere"};
    const WorldPlan plan = WorldPlan::Load("Level1");
};

TEST_F(Worlds, EachOneLoadsAndIsDrivenAndLeavesNothingBehind) {
    EXPECT_EQ(LevelManager::Instance()->currentLevel, "Level1");
    // Memory in use, in MiB. The C library counts large blocks that it maps separately in hblkhd
    // and not in uordblks, so both are added.
    const auto heapMib = [] {
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
    };
    const double before = heapMib();
    // Ends with world 0, where the test began, so that the memory before and after is measured in
    // the same world.
    for (const int index : {1, 2, 3, 4, 5, 6, 0}) {
        game.Travel(index);
        const std::string name = fmt::format("Level{}", index + 1);
        EXPECT_EQ(SaveManager::LoadCurrentLevel(), name);
        // The garage's props are what the world merged of them at its start.
        const std::vector<Handle<Node>>& props = SetupLevel::Instance()->homeObjects;
        EXPECT_FALSE(props.empty()) << name;
        for (const Handle<Node>& merged : props)
            EXPECT_TRUE(merged->Parent()->GetComponent<CombineMeshes>()) << name;
        EXPECT_TRUE(TreeShaderSwitcher::Instance()->treeMat) << name;
        // Searches with Search::All here, whereas the count after the loop uses the default search
        // and expects to find just one.
        const auto bays =
            SetupLevel::Instance()->home->GetComponentInChildren<GarageBays>(Search::All);
        ASSERT_TRUE(bays) << name;
        EXPECT_EQ(bays->bays.size(), 5) << name;
        // The trail is driven in steps of 20 m, from the start to 100 m, with 8 s for each. A
        // truck that is stuck or off course thus fails near the spot where it happened.
        const Route trail = WorldPlan::Load(name).trails.front();
        game.PutTruck(trail.PointAt(0), HeadingOf(trail.DirectionAt(0)));
        for (float along = 20; along <= 100; along += 20)
            ASSERT_TRUE(DriveTo(trail.PointAt(along), 12, 8)) << name;
    }
    // As at the start, the garage shows once: it parks the trucks that are not driven.
    MainMenuButtons::Instance()->MainMenu();
    RunSeconds(2);
    EXPECT_EQ(SetupLevel::Instance()->home->GetComponentsInChildren<GarageBays>().size(), 1);
    // The difference may be 4 MiB either way after a visit to each world, which leaves room for
    // small changes but not for a world that stays in memory.
    EXPECT_NEAR(heapMib(), before, 4);
}

TEST_F(Worlds, TheWheelsReadTheTrailTheOpenGroundAndTheMudUnderThem) {
    // Runs frames first so that the probes can read the new place, then averages them, since
    // single wheels may stand on different ground.
    const auto levels = [&] {
        RunFrames();
        Vector4 sum;
        const auto probes = game.Truck().GetNode().GetComponentsInChildren<DetectTerrainTexture>();
        for (const Handle<DetectTerrainTexture>& probe : probes) sum += probe->textureLevels;
        return sum / static_cast<float>(probes.size());
    };
    const Route& trail = plan.trails.front();
    // Of the three places tried below, the middle one is 25 m to the side of the trail: swapping
    // the direction's components and negating one gives the perpendicular.
    const Feature& pit = First(Mud);
    // On the trail, well off it, and in a mud pit, as the ground is drawn there.
    for (const auto& [place, layer] :
         {std::pair(trail.PointAt(300), TerrainTextures::Trail),
          {trail.PointAt(300) +
               25.0f * Vector2(-trail.DirectionAt(300).y, trail.DirectionAt(300).x),
           TerrainTextures::OpenGround},
          {pit.place, TerrainTextures::Mud}}) {
        game.PutTruck(place, 0);
        const Vector4 weights = levels();
        EXPECT_GT(weights[layer], 0.8f) << layer;
        // The four weights are shares of one surface, so apart from rounding they must add up to
        // 1.
        EXPECT_NEAR(weights.r + weights.g + weights.b + weights.a, 1, 0.02f) << layer;
    }
}

TEST_F(Worlds, DustDriftsOverTheDunesButNotOverTheHomeAndWaterGoesBehindWhatIsUnderIt) {
    EXPECT_FALSE(Scenes::FindNode("DustSheets")) << "The hills are green";
    game.Travel(2);
    const auto sheets = Scenes::FindNode("DustSheets")->GetComponentsInChildren<PlaneMovingDust>();
    ASSERT_GT(sheets.size(), 10);
    // Index 2 is Level3, and the start of its first trail serves as the place of the home.
    const Vector2 home = WorldPlan::Load("Level3").trails.front().PointAt(0);
    // Returns how far each sheet's texture has moved, and checks position, draw queue and texture
    // scale on the way, so these are tested at both calls.
    const auto offsets = [&] {
        std::vector<float> drift;
        for (const Handle<PlaneMovingDust>& sheet : sheets) {
            const Vector3 place = sheet->GetNode().Position();
            EXPECT_GT(Distance(Vector2(place.x, place.z), home), 60);
            Renderer& renderer = *sheet->GetComponent<Renderer>();
            EXPECT_EQ(renderer.GetMaterial().queue, RenderQueue::Transparent + 1);
            const Vertex corner = sheet->GetComponent<MeshRenderer>()->mesh->Data().vertices.back();
            // A texture coordinate grows by 0.2 per metre, so the pattern repeats every 5 m: a
            // corner 50 m from the sheet's middle has a coordinate of length 10. The scale
            // therefore does not depend on the size of the sheet.
            EXPECT_NEAR(Length(corner.uv), Length(Vector2(corner.position)) * 0.2f, 1e-3f);
            drift.push_back(renderer.GetMaterial().TextureOffset().x);
        }
        return drift;
    };
    RunFrames();
    const std::vector<float> before = offsets();
    RunSeconds(2);
    // The two lists are compared as a whole, so the dust counts as drifting if at least one sheet
    // has moved.
    EXPECT_NE(offsets(), before);
    EXPECT_EQ(Scenes::FindNode("Water")
                  ->FindDeep("Underside")
                  ->GetComponent<Renderer>()
                  ->GetMaterial()
                  .queue,
              -4000);
}

TEST_F(Worlds, TheResolutionSettingChoosesTheGlowAndBlurAndTheScreenShowsTheDriversView) {
    const GameplayCamera& rig = *GameplayCamera::Instance();
    GraphicsSettingsGUI& options = *GraphicsSettingsGUI::Instance();
    const auto buttons =
        Scenes::FindNode("UI")->GetComponentsInChildren<GraphicsSettingsElement>(Search::All);
    // Either of the option's two buttons will do, because the direction is passed to AdjustSetting
    // separately.
    const Handle<GraphicsSettingsElement> button =
        *std::ranges::find(buttons, GraphicsSettingsType::Resolution,
                           [](const auto& element) { return element->graphicsType; });
    const IOSPostEffects& effects = *rig.GetComponent<IOSPostEffects>();
    for (const auto& [label, isOn] :
         {std::pair("Low", false), {"Med", false}, {"High", true}, {"Max", true}}) {
        // Steps upwards until the label fits. This relies on the values wrapping round and on the
        // label being one that the option can show.
        while (options.LabelOf(GraphicsSettingsType::Resolution) != label)
            options.AdjustSetting(*button, GraphicsSettingsElement::UpOrDown::UP);
        RunFrames(2);
        const Camera& drawn = *rig.cameraMain;
        // Without effects the camera draws straight to the screen and has no target. With them it
        // draws into an image of the view's size, and a different camera is the one that shows it.
        EXPECT_EQ(drawn.target != nullptr, isOn) << label;
        EXPECT_EQ(effects.UseIOSPostEffects, isOn) << label;
        if (isOn) {
            EXPECT_EQ(drawn.target->Width(), Graphics::ViewSize().x) << label;
            EXPECT_EQ(drawn.target->Height(), Graphics::ViewSize().y) << label;
        }
        // What looks for the camera on the screen sees the truck where the player does.
        const Camera& shown = *Camera::Main();
        EXPECT_EQ(&shown == &drawn, !isOn) << label;
        // Projects the truck through both cameras. The drawn point is scaled from that camera's
        // pixels to the screen's: with a view of 640 x 360 on a screen of 1280 x 720 it would be
        // doubled. The two must then agree to half a pixel.
        const Vector3 truck = Position();
        EXPECT_THAT(Vector2(shown.WorldToScreenPoint(truck)),
                    IsNear(Vector2(drawn.WorldToScreenPoint(truck)) *
                               (Screen::Size() / Vector2(drawn.PixelRect().Size())),
                           0.5f))
            << label;
    }
}

TEST_F(Worlds, ThePickerWrapsAndAJourneyKeepsItsDestination) {
    TravelLevelSelection& travel = *TravelLevelSelection::Instance();
    // The picker begins at the first world, so one step to the left wraps to the last of seven.
    travel.Left();
    EXPECT_EQ(travel.levelNumber->text, "WORLD 7");
    EXPECT_TRUE(travel.goButton->GetNode().IsActive());
    travel.Right();
    // Back at the world the truck is already in, there is nowhere to go, so the button is hidden.
    EXPECT_FALSE(travel.goButton->GetNode().IsActive());

    travel.Right();
    travel.Go();
    // Moves the picker on to the third world while the journey is under way. The truck must still
    // arrive in the second, which was selected when Go was called.
    travel.Right();
    game.RunSeconds(1);
    EXPECT_EQ(LevelManager::Instance()->currentLevel, "Level2");
}

TEST_F(Worlds, MudSlowsDirtiesAndKeepsRutsUntilTheWorldIsLeft) {
    const Feature& pit = First(Mud);
    // Starts 6 m outside the pit's edge, so there can be no ruts in it before the drive.
    PutBefore(pit, pit.radius + 6);
    EXPECT_FALSE(HasRutsIn(pit));
    // With open differentials a wheel would spin and dig itself in.
    Drivetrain::diffLocker = Drivetrain::DiffLocker::Both;
    ASSERT_TRUE(DriveTo(pit.ToWorld({0, 8}), 30, 40));
    // The truck was steered with a speed of 30, so it is the mud that holds it below 4. The goal
    // lies 8 m beyond the pit's centre.
    EXPECT_LT(Length(game.Truck().body->Velocity()), 4);
    EXPECT_GT(game.Truck().dirt.mudAmount, 0.3f);
    EXPECT_TRUE(HasRutsIn(pit));
    game.Travel(1);
    // Compares with the same area of the ground plan as before, so ruts carried over from the
    // first world would be found.
    EXPECT_FALSE(HasRutsIn(pit));
}

TEST_F(Worlds, ADeepBogCanTrapAStockTruckAndLockingUpHelps) {
    const Feature& bog = *std::ranges::find(plan.features, "The Swallow", &Feature::name);
    // Tries the bog in parallel lanes 0.7 m apart, from 5 m before its centre to 4 m beyond its
    // edge. An attempt that does not arrive within 40 s counts as a trap.
    const auto countTraps = [&] {
        int traps = 0;
        for (float side = -4; side <= 3; side += 0.7f) {
            game.PutTruck(bog.ToWorld({side, -5}), HeadingOf(bog.direction));
            traps += !DriveTo(bog.ToWorld({side, bog.radius + 4}), 30, 40);
        }
        return traps;
    };
    const int trapsWhileOpen = countTraps();
    Drivetrain::gearRange = Drivetrain::GearRange::Low;
    Drivetrain::diffLocker = Drivetrain::DiffLocker::Both;
    // The same lanes are driven again with just the gearing and the locks changed. As a count
    // cannot be below 0, this also requires that at least one lane trapped the truck the first
    // time.
    EXPECT_LT(countTraps(), trapsWhileOpen);
}

TEST_F(Worlds, AfterAJumpEveryCellShowsWhatItsModeAsksFor) {
    // Numbers of cells with the detailed and with the coarse model, per display mode. In the first
    // mode 9 + 16 = 25 cells show anything; in the others the sum is 256, for example 25 + 231.
    const std::array<std::pair<int, int>, 4> detailedAndCoarseByMode = {
        {{9, 16}, {9, 247}, {25, 231}, {256, 0}}};
    for (int mode = 0; mode < 4; ++mode) {
        LevelManager::Instance()->typeOfLevelDisplay =
            static_cast<LevelManager::TypeOfLevelDisplay>(mode);
        GridBaker::Instance()->ReinitializeCells();
        // Each mode starts from a place 900 m further along the trail, so the cells shown before
        // the jump are not the right ones after it.
        game.PutTruck(plan.trails[1].PointAt(mode * 900.0f), 0);
        std::pair shown(0, 0);
        for (const Handle<CellBaker>& cell : GridBaker::Instance()->cellBakers) {
            // Adds 1 for an enabled model and 0 otherwise. The first model of each list stands for
            // the whole cell, so both lists must have an entry.
            shown.first += cell->highLODs.front()->IsEnabled();
            shown.second += cell->lowLODs.front()->IsEnabled();
        }
        EXPECT_EQ(shown, detailedAndCoarseByMode[mode]) << mode;
        EXPECT_TRUE(GridBaker::Instance()->CellAt(Position()).highLODs.front()->IsEnabled());
    }
}

// At the highest detail entering a cell switches no model, but shows the start gates around it,
// also in the garage and during a run.
TEST_F(Worlds, AtTheHighestDetailACellShowsTheStartGatesAroundItWhateverTheGameIsDoing) {
    LevelManager::Instance()->typeOfLevelDisplay = LevelManager::TypeOfLevelDisplay::High;
    GridBaker::Instance()->ReinitializeCells();
    const auto startGatesOf = [](const CellBaker& cell) {
        std::vector<Handle<Renderer>> gates;
        for (const Handle<Renderer>& model : cell.highLODs) {
            const auto gate = model->GetComponent<GateObjective>();
            if (gate && gate->isStart) gates.push_back(model);
        }
        return gates;
    };
    // A copy of the list, so the iterator found below stays valid even if the baker's own list
    // changes.
    const auto cells = GridBaker::Instance()->cellBakers;
    const auto withGates = std::ranges::find_if(
        cells, [&](const Handle<CellBaker>& cell) { return !startGatesOf(*cell).empty(); });
    ASSERT_NE(withGates, cells.end());
    CellBaker& cell = **withGates;
    // This would be true for a cell without start gates, whichever state is asked for. The search
    // above therefore picks a cell that has at least one.
    const auto areShown = [&](bool shown) {
        return std::ranges::all_of(startGatesOf(cell), [&](const Handle<Renderer>& gate) {
            return gate->IsEnabled() == shown;
        });
    };
    // The first pass is the garage without a run, the second a run outside the garage.
    for (const bool isInGarage : {true, false}) {
        SCOPED_TRACE(isInGarage);
        MainMenuButtons::Instance()->isInMainMenu = isInGarage;
        ObjectiveManager::isGateObjectiveActive = !isInGarage;
        // The gates are hidden first and checked, so that their being visible afterwards is due to
        // SwitchCells.
        cell.TurnOffObjectives();
        EXPECT_TRUE(areShown(false));
        cell.SwitchCells();
        EXPECT_TRUE(areShown(true));
    }
    // The flag is static and outlives this test's world, so it is put back.
    ObjectiveManager::isGateObjectiveActive = false;
}

TEST_F(Worlds, TheCannonFiresForThePlayersTruckAloneWhichLandsInOnePiece) {
    const Feature& cannon = First(Cannon);
    Node& stranger = Scenes::CreateNode("Stranger");
    // The stranger has the layer of a truck's body and hangs one metre above the cannon, so being
    // on that layer must not be enough to set it off.
    stranger.SetLayer(Layer::TruckBody);
    stranger.SetPosition(Scenes::Find<LevelCannon>()->GetNode().Position() + kUp);
    stranger.AddComponent<BoxCollider>();
    stranger.AddComponent<Rigidbody>();
    RunSeconds(1);
    EXPECT_LT(Length(game.Truck().body->Velocity()), 1);
    stranger.Destroy();

    PutBefore(cannon, 9);
    const float ground = Position().y;
    // The result is not checked, because what counts is the flight: the truck must rise more than
    // 40 m above where it stood.
    DriveTo(cannon.ToWorld({0, 3}), 5, 5);
    EXPECT_TRUE(RunUntil([&] { return Position().y > ground + 40; }, 5));
    RunSeconds(25);
    // The ray starts 2 m above the truck, so a distance below 5 puts the truck less than 3 m above
    // the ground. Finding no ground within 99 m fails too.
    EXPECT_LT(
        Physics::Raycast(Position() + 2.0f * kUp, -kUp, 99, MaskOf(Layer::Ground)).value().distance,
        5);
    for (const Handle<Rigidbody>& part :
         game.Truck().GetNode().GetComponentsInChildren<Rigidbody>()) {
        // A part torn off by the shot or the landing would lie further from the truck than this.
        EXPECT_LT(Distance(part->Position(), Position()), 3);
    }
}

TEST_F(Worlds, PropsRollBackDentAndBreak) {
    Node& ball = Scenes::Find<BouncyBall>()->GetNode();
    const Vector3 home = Scenes::Find<BouncyBall>()->startingPos;
    PutBefore(First(Ball), 8);
    DriveTo(First(Ball).ToWorld({0, 6}), 8, 5);
    EXPECT_GT(Distance(ball.Position(), home), 3);
    // Takes the truck away from the ball, which then has up to two minutes to come back to its
    // starting place.
    PutBefore(First(Containers), 11);
    EXPECT_TRUE(RunUntil([&] { return Distance(ball.Position(), home) < 0.1f; }, 120));

    // Throws a heavy rock at the target from 5 m away, along the direction of the fence. It needs
    // about 0.3 s at 16 m/s, and the extra upward speed makes up for part of its fall. The rock is
    // removed after a second so that it cannot disturb the next throw.
    const auto hurl = [&](Vector3 target) {
        Node& rock = Scenes::CreateNode("Rock");
        const Vector2 way = First(Fence).direction;
        rock.SetPosition(target - Vector3(way.x, 0, way.y) * 5.0f);
        rock.AddComponent<SphereCollider>().SetRadius(0.4f);
        auto& body = rock.AddComponent<Rigidbody>();
        body.SetMass(2000);
        body.SetVelocity(Normalize(target - rock.Position()) * 16.0f + kUp);
        RunSeconds(1);
        rock.DestroyNow();
    };
    const Handle<MeshRenderer> container = Scenes::Find<Deform>()->GetComponent<MeshRenderer>();
    // A copy from before the impact. The comparison below goes by index, so denting must move
    // vertices without reordering or removing them.
    const std::vector<Vector3> smooth = container->mesh->Data().Positions();
    hurl(container->GetNode().Position() + kUp);
    float deepest = 0;
    for (size_t i = 0; i < smooth.size(); ++i)
        deepest =
            std::max(deepest, Distance(smooth[i], container->mesh->Data().vertices[i].position));
    // The upper limit matters as well: a hard hit must dent the container but not push its wall in
    // without bound.
    EXPECT_THAT(deepest, testing::AllOf(testing::Gt(0.15f), testing::Lt(0.43f)));

    const Handle<BreakablePiece> piece = Scenes::Find<BreakablePiece>();
    Node& panel = piece->GetNode();
    // The first hit loosens the panel and may move it, so its pose is kept to put it back for the
    // second throw.
    const std::pair upright{panel.Position(), panel.Rotation()};
    hurl(panel.Position() + kUp);
    // After one hit the piece still exists but is loose; it takes the second to break it.
    ASSERT_TRUE(piece && piece->isLoose);
    panel.SetPose(upright.first, upright.second);
    hurl(panel.Position() + kUp);
    // Breaking destroys the component, which turns the handle false, and detaches the panel from
    // its parent. The panel's node itself must still exist, as it is asked for its parent here.
    EXPECT_FALSE(piece || panel.Parent());
}

}  // namespace
}  // namespace quib
