#include "bots/game_session.h"

#include "bots/autopilot.h"
#include "content/content.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "persistence/save_manager.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

constexpr float kFadeSeconds = 3;

void Work(const char* control, float value) {
    Input::Feed(ControlEvent{InputDevice::Gamepad, control, value});
}

}  // namespace

GameSession::GameSession(Application& application, const std::string& world,
                         const std::string& truck)
    : application(application) {
    SaveManager::SetFirstPlay(0);
    SaveManager::UnlockTruck(truck);
    SaveManager::SetCurrentTruck(truck);
    SaveManager::SaveCurrentLevel(world);
    RegisterContent();
    // A truck that was driven without the game brought managers of its own; the game has its own.
    if (const auto catalogue = TruckAndLevelManager::Instance()) catalogue->GetNode().DestroyNow();
    if (const auto configurator = TruckMainMaster::Instance()) configurator->GetNode().DestroyNow();
    OpenFirstScene();
    RunUntil(SetupLevel::IsLoaded);
    RunSeconds(kFadeSeconds);
    MainMenuButtons::Instance()->Drive();
    AwaitDriving();
}

TruckMainSlave& GameSession::Truck() const {
    return *TruckMainMaster::SelectedTruck();
}

void GameSession::PutTruck(Vector2 place, float heading) {
    const RaycastHit ground =
        Physics::Raycast({place.x, 2000, place.y}, -kUp, kInfinity, MaskOf(Layer::Ground)).value();
    Truck().GetNode().SetPose(ground.point + 0.8f * kUp,
                              FromToRotation(kUp, ground.normal) * Euler(0, heading, 0));
    for (const Handle<Rigidbody>& body : Truck().rigidbodies) {
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
    RunSeconds(1);
}

void GameSession::Travel(int worldIndex) {
    MainMenuButtons::Instance()->MainMenu();
    RunSeconds(kFadeSeconds);
    TravelLevelSelection::Instance()->SetLevelIndex(worldIndex);
    TravelLevelSelection::Instance()->Go();
    AwaitDriving();
}

void GameSession::SteerTowards(Vector2 place, float speed) const {
    const Node& truck = Truck().GetNode();
    const Vector3 offset = truck.InverseTransformPoint({place.x, truck.Position().y, place.y});
    const float shortfall = speed - Dot(Truck().body->Velocity(), truck.Forward());
    Work("leftStick/x", Clamp(2 * std::atan2(offset.x, offset.z), -1, 1));
    Work("rightTrigger", Clamp01(shortfall));
    Work("leftTrigger", Clamp01(-shortfall / 3 - 0.5f));
}

void GameSession::LetGo() const {
    for (const char* control : {"leftStick/x", "rightTrigger", "leftTrigger"}) Work(control, 0);
}

void GameSession::StartRun(const GateObjective& start) {
    constexpr float kRunUp = 9;
    const Node& gate = start.GetNode();
    const Vector3 before = gate.Position() - gate.Forward() * kRunUp;
    PutTruck({before.x, before.z}, gate.EulerAngles().y);
    Autopilot autopilot = Autopilot::Towards(gate.Position());
    RunUntil([&] {
        autopilot.Drive();
        Work("buttonNorth",
             !ObjectiveManager::isGateObjectiveActive && ObjectiveManager::gateHit.Get() == &start);
        return ObjectiveManager::isGateObjectiveActive;
    });
}

bool GameSession::FinishRun() {
    constexpr float kMostSeconds = 400;
    RunSeconds(0.1f);  // Until the truck is on the line.
    Autopilot autopilot = Autopilot::ForCurrentRun();
    const double end = Time::RealNow() + kMostSeconds;
    for (; ObjectiveManager::isGateObjectiveActive && Time::RealNow() < end; application.RunFrame())
        autopilot.Drive();
    return !ObjectiveManager::isGateObjectiveActive;
}

void GameSession::RunSeconds(float seconds) {
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) application.RunFrame();
}

void GameSession::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::RealNow() + seconds; !condition(); application.RunFrame()) {
        if (Time::RealNow() > end) throw std::runtime_error("the game did not get there in time");
    }
}

void GameSession::AwaitDriving() {
    RunUntil([] { return !MainMenuButtons::IsGarageOpen(); });
    RunSeconds(kFadeSeconds);
}

}  // namespace quib
