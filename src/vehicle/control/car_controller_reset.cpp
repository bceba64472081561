// The two ways out for a truck that is stuck: the flip and going home.
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/objective_manager.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/screen_fade.h"
#include "shell/sound/gameplay_sounds.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/winch/winch.h"
#include "world/cells/cell_baker.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

// Has to outlast kHoldTime and the one frame that DelayTransition waits: 2 s against 1.25 s leaves
// about 0.75 s of free movement before the next reset. Were it shorter, a second reset could begin
// while the first still holds the truck, and the first would then let go in the middle of it.
constexpr float kResetCooldown = 2;
constexpr float kHoldTime = 1.25f;
constexpr float kFadeTime = 0.5f;
constexpr float kHomeLift = 2;

void PutHome(Node& truck) {
    const LevelManager::StartingPoint start = TruckAndLevelManager::Instance()
                                                  ? LevelManager::GetLevelStartingPoint()
                                                  : LevelManager::StartingPoint();
    // In a room each player has his own spot on the start grid, so that nobody lands on a friend.
    const Vector3 spot = Euler(start.rot) * MultiplayerMatchmaker::OwnGridSpot();
    // The spot is turned by the start's rotation before it is added, so the grid keeps its shape
    // whichever way the start faces.
    truck.SetPose(start.pos + spot + kUp * kHomeLift, Euler(start.rot));
    if (const auto grid = GridBaker::Instance()) grid->ReinitializeCells();
}

void PutUpright(Node& truck) {
    // Only the third angle is cleared, so (10, 90, 180) becomes (10, 90, 0): the other two angles
    // are kept.
    truck.SetEulerAngles(truck.EulerAngles() * Vector3(1, 1, 0));
    const auto master = TruckMainMaster::Instance();
    const auto slave = truck.GetComponent<TruckMainSlave>();
    if (master && slave) {
        master->LiftAboveGround(*slave);
    } else {
        truck.SetPosition(truck.Position() + kUp * kHomeLift);
    }
}

}  // namespace

void CarController::Flip() {
    if (!ObjectiveManager::isChallengeObjectiveActive) StartReset(false);
}

void CarController::GoHome() {
    StartReset(true);
}

void CarController::StartReset(bool isGoHome) {
    // Both ways out share one cooldown, so a flip also holds off going home, and a refused call
    // leaves the winch and the screen alone.
    if (isResetCoolingDown) return;
    if (winch) winch->Drop();
    if (const auto fade = ScreenFade::Instance()) fade->FadeOut(true, kFadeTime, kFadeTime);
    StartRoutine(SetResetCooldown());
    StartRoutine(DelayTransition(isGoHome));
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayReset();
}

Routine CarController::SetResetCooldown() {
    isResetCoolingDown = true;
    co_await Seconds(kResetCooldown);
    isResetCoolingDown = false;
}

Routine CarController::DelayTransition(bool isGoHome) {
    if (netView) netView->Call("SetToKinematic");
    co_await NextFrame();

    isGoHome ? PutHome(GetNode()) : PutUpright(GetNode());
    for (const Handle<Rigidbody>& body : GetNode().GetComponentsInChildren<Rigidbody>()) {
        // A new pose does not take away speed; without this the truck would go on tumbling from
        // where it was put. These bodies are all stopped, but only the chassis is then held.
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
    chassis->body->SetKinematic(true);
    co_await Seconds(kHoldTime);

    chassis->body->SetKinematic(false);
    if (netView) netView->Call("SetToNonKinematic");
}

}  // namespace quib
