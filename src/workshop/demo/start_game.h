/// The manager of a demo scene. It hands the driver, the cameras and the tuning window to one of
/// its cars at a time; the others stand where they were left, and go on being simulated.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace quib {

class CarCameras;
class CarCamerasController;
class DemoDashboard;
class SettingsMenu;

class StartGame : public Component {
public:
    Handle<CarCamerasController> carCamerasController;  ///< When empty, the main camera's.
    Handle<CarCamerasController> mapCameraController;   ///< When empty, that of "MapCamera".
    std::vector<Handle<Node>> cars;                     ///< When empty, all that are tagged "Car".
    Prefab skidmarks;             ///< Built if the scene has no marks; all cars share them.
    float fixedTimeStep = 0.02f;  ///< s.

    Handle<Node> selectedCar;

    /// `lastIndex` is -1 when no car is being driven.
    Handle<Node> ChangeCar(int index, int lastIndex);
    void SelectNextCar(bool next);
    void EnableObject(Node& car);
    void DisableObject(Node& car);
    /// Every car but this one.
    void DisableObjects(const Node& selected);
    /// Tyre pressure is modelled at 50 Hz and faster only.
    void checkFixedDeltaTime();
    /// Drops a default car somewhere before the camera.
    void CreateCar();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindCameras();
    void ReadKeys();
    bool IsStressTest() const;

    Handle<SettingsMenu> settingsMenu;
    Handle<CarCameras> carCameras;
    Handle<DemoDashboard> dashBoard;
    int index = 0;  ///< Of the selected car.
    float oldFixedDeltaTime = 0;
};

}  // namespace quib
