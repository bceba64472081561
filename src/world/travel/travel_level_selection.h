/// The travel screen: a picker with a turning model of each world, and the journey there. In a room
/// only the host may travel, and everyone follows him.
#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace quib {

class UIButton;
class UILabel;

class TravelLevelSelection : public Singleton<TravelLevelSelection> {
public:
    Handle<UIButton> goButton;
    Handle<UIButton> leftButton;
    Handle<UIButton> rightButton;
    Handle<UIButton> buyButton;       ///< Never shown, as every world is open.
    Handle<Node> isNotMasterMessage;  ///< Shown to the guests of a room.
    Handle<UILabel> levelNumber;
    Handle<UILabel> levelTitle;
    Handle<Node> travelCamera;  ///< Looks at the model.
    float rotateSpeed = 1;      ///< Of the model, degrees per frame.
    int levelIndex = 0;         ///< The world that is picked, and that GoIE travels to.

    void Go();
    void Left() { LevelSelectionChanged(-1); }
    void Right() { LevelSelectionChanged(1); }
    /// Buys the picked world, if the player can afford it.
    void UnlockLevel();
    void SetLevelIndex(int index) { levelIndex = index; }
    const std::string& GetSelectedLevelName() const;
    /// The model exists only while its camera is on.
    void TurnOnCamera();
    void TurnOffCamera();
    /// Travels to the picked world and starts driving there.
    Routine GoIE();

    void Start() override;
    void Update() override;

private:
    void LevelSelectionChanged(int direction);
    void Refresh();
    void LoadLevelMenuModel();
    void UnloadLevelMenuModel();
    Routine DelayLoadLevel();

    Handle<Node> levelModel;
    bool isTravelling = false;
};

/// The player's progress in the picked world.
class LevelSelectCompletion : public Singleton<LevelSelectCompletion> {
public:
    Handle<UILabel> remainingTimedLabel;
    Handle<UILabel> remainingChallengeLabel;
    Handle<UILabel> secretsLabel;

    void Init(std::string levelName) { StartRoutine(InitIE(std::move(levelName))); }
    /// For the current world.
    void Init();
    void Show() const { ShowFigures(true); }
    void Hide() const { ShowFigures(false); }

    void Start() override;

private:
    void ShowFigures(bool areShown) const;
    Routine InitIE(std::string levelName);
};

/// On the travel tab's panel: the model is shown for as long as that is.
class TravelCameraSwitch : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quib
