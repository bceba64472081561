/// The tuning window, and the developer's keys that go with it. It works on the parts of one car at
/// a time, and every change takes effect at once.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "workshop/tuning/torque_graph.h"

namespace quib {

class CarController;
class CarDynamics;
class Drivetrain;

class SettingsMenu : public Component {
public:
    bool isEnabled = true;    ///< The window is shown.
    bool stressTest = false;  ///< F10 adds cars, and all of them follow the driver.

    int carsNumber = 0;
    bool showForces = false;
    std::string message;  ///< In a pop-up, until it is confirmed.

    void ChangeCar(const Handle<Node>& car);
    /// Along the car, m; kept within its wheelbase.
    void SetCOGPosition(float z);
    void SaveSetup();

    void Update() override;
    void OnGUI() override;

private:
    /// Driving aids that are off for the moment.
    struct SuspendedAids {
        using Aid = bool CarController::*;

        std::vector<Aid> thatWereOn;

        void Suspend(CarController& driver, std::initializer_list<Aid> aids);
        void Resume(CarController& driver);
    };

    void ReadCarKeys();
    void ShowForces();
    void BeginLaunch();
    void EndLaunch();
    void WatchHandbrake();
    void EndOverrides();

    void ShowTabs();
    void EngineTab();
    void TransmissionTab();
    void SuspensionsTab();
    void BrakesTab();
    void TiresTab();
    void BodyTab();
    void AssistanceTab();

    Handle<Node> selectedCar;
    Handle<CarDynamics> carDynamics;
    Handle<Drivetrain> drivetrain;
    Handle<CarController> carController;
    float cogRange = 0;  ///< To either side of the origin, m.
    TorqueGraph graph;

    float engageRPM = 0;  ///< The car's own, which a launch raises.
    SuspendedAids forLaunch;
    SuspendedAids forHandbrake;
    double handbrakePulledAt = 0;  ///< Game time.
};

}  // namespace quib
