/*
 * Lays out a plain with a row of obstacles and puts one truck in front of whichever the user
 * picks. The table of lanes serves twice: the scene's builder walks it to raise the obstacles, and
 * the marshal walks it to draw the buttons. The marshal holds the truck and replaces it whole on a
 * change of lane or model, while the obstacles stay. The drivetrain's switches are static, so the
 * keys and the window change the same values, and these outlast the truck.
 */
#include "content/cameras.h"
#include "content/effects/effects.h"
#include "content/outdoors.h"
#include "content/trucks/standalone_truck.h"
#include "content/trucks/trucks.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/vosk_controls.h"
#include "platform/debug_gui.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/effects/car_debug.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"
#include "world/liquids/liquid_force_manager.h"

namespace quib {
namespace {

// Trucks are set down at z = 0 and obstacles at this z, so it is the length of the approach.
constexpr float kRunUp = 22;

/// The trials stand side by side, each at the end of its own lane.
struct Lane {
    const char* name;
    float x;
    // Called without a test, so a lane with nothing on it still needs a function, as "Flat" has.
    // The functions capture nothing, which lets them convert to plain pointers in a constexpr
    // table.
    void (*build)(Node& scene, Vector3 place);
};

// The first entry is also where a truck is put at the start and after a change of model.
constexpr Lane kLanes[] = {
    {"Flat", 0, [](Node&, Vector3) {}},
    {"Ramp 20", 12, [](Node& scene, Vector3 place) { AddRamp(scene, place, 20, 3); }},
    {"Ramp 32", 26, [](Node& scene, Vector3 place) { AddRamp(scene, place, 32, 6); }},
    {"Ramp 44", 42, [](Node& scene, Vector3 place) { AddRamp(scene, place, 44, 10); }},
    {"Winch wall", 60, [](Node& scene, Vector3 place) { AddWinchWall(scene, place); }},
    {"Side slope", -16, [](Node& scene, Vector3 place) { AddSideSlope(scene, place, 35); }},
    {"Rock garden", -34,
     [](Node& scene, Vector3 place) {
         // The place moves on by 25, half of the patch's 50, so that a patch laid around its
         // middle begins where the run-up ends.
         AddRockGarden(scene, place + kForward * 25.0f, {18, 50}, 1);
     }},
    {"Mud", -58,
     [](Node& scene, Vector3 place) {
         AddMudPit(scene, place + kForward * 25.0f, {22, 50}, 0.4f);
     }},
};

/// Offers one of the drivetrain's choices.
template <class Choice>
void Offer(const char* label, Choice& choice, const std::vector<std::string>& names) {
    // The GUI works on an index, so `names` must follow the order of the enum's values, counted
    // from 0.
    int index = static_cast<int>(choice);
    if (DebugGui::Choice(label, index, names)) choice = static_cast<Choice>(index);
}

template <class Choice>
void Step(Choice& choice, int count) {
    // Wraps round to 0: with a count of 4, choice 3 is followed by 0. The count has to match the
    // names offered in OnGUI.
    choice = static_cast<Choice>((static_cast<int>(choice) + 1) % count);
}

/// Puts trucks on the lanes, and stands in for the driving screen's switches.
class Marshal : public Component {
public:
    void Start() override {
        // The names come first, because PutTruckOn looks up truckNames[truckIndex] and needs at
        // least one entry.
        for (const TruckOffer& offer : TruckOffers()) truckNames.push_back(offer.name);
        OnPressed("DiffRange", [] { Step(Drivetrain::gearRange, 2); });
        OnPressed("DiffLock", [] { Step(Drivetrain::diffLocker, 4); });
        GameplayCamera::Instance()->GetNode().SetActive(true);
        PutTruckOn(kLanes[0]);
    }

    void OnGUI() override {
        DebugGui::Window("Proving ground", {1, 1}, [this] {
            // The gear is shown relative to neutral: were neutral 1, gear 3 would read 2 and gear
            // 0 would read -1.
            DebugGui::Label(fmt::format(
                "{:.0f} km/h   gear {}   {:.0f} rpm", truck->carController->veloKmh,
                truck->drivetrain->gear - truck->drivetrain->neutral, truck->drivetrain->rpm));
            Offer("Range", Drivetrain::gearRange, {"High", "Low"});
            Offer("Locks", Drivetrain::diffLocker, {"None", "Both", "Front", "Rear"});
            Offer("Drive", Drivetrain::transmission, {"AWD", "RWD"});
            DebugGui::Toggle("Figures", showsFigures);
            truck->GetComponent<CarDebug>()->SetEnabled(showsFigures);
            DebugGui::Separator();
            // The GUI works on truckIndex itself, so PutTruckOn already loads the newly chosen
            // model.
            if (DebugGui::Choice("Truck", truckIndex, truckNames)) PutTruckOn(kLanes[0]);
            for (const Lane& lane : kLanes) {
                if (DebugGui::Button(lane.name)) PutTruckOn(lane);
            }
        });
    }

private:
    void OnPressed(const char* name, void (*act)()) {
        InputAction& action = controls.FindAction(name);
        action.SetEnabled(true);
        // Only the Started phase acts, so holding a key down does not step through the choices.
        action.onPhase.Subscribe([act](const InputAction::Context& context) {
            if (context.phase == InputAction::Phase::Started) act();
        });
    }

    void PutTruckOn(const Lane& lane) {
        // The old truck goes at once and not later, so that the new one is not loaded into it when
        // the lane stays the same. On the first call there is none.
        if (truck) truck->GetNode().DestroyNow();
        truck = LoadStandaloneTruck(truckNames[truckIndex], kRight * lane.x);
        // OnGUI fetches this component from the truck without a test, so each new truck must get
        // one, with the present setting.
        truck->GetNode().AddComponent<CarDebug>().SetEnabled(showsFigures);
    }

    VoskControls controls;
    std::vector<std::string> truckNames;
    int truckIndex = 0;
    bool showsFigures = false;
    Handle<TruckMainSlave> truck;
};

void BuildProvingGround(Node& scene) {
    AddDaylight(scene);
    // Must exist before the marshal starts, since its Start switches the camera's node on through
    // Instance().
    AddGameplayCamera(scene);
    AddWheelEffects(scene);
    AddPlain(scene, 1200);
    for (const Lane& lane : kLanes) lane.build(scene, {lane.x, 0, kRunUp});
    Node& managers = scene.AddChild("Managers");
    managers.AddComponent<LiquidForceManager>().currentLiquidForce.constantForce = 300'000;
    managers.AddComponent<Marshal>();
}

const WorkshopScene kScene("proving-ground", "Ramps, a side slope, rocks, mud and a winch wall",
                           BuildProvingGround);

}  // namespace
}  // namespace quib
