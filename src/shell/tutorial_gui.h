/// The one-time hints. Each points at a control until the player has used that once. The four of
/// the drive mode are kept here and the three of the garage by MainMenuButtons; all seven flags are
/// saved together.
#pragma once

#include <array>

#include "platform/scene/node.h"
#include "platform/scene/singleton.h"

namespace quib {

/// Which hints are still needed, in the order in which they are saved.
struct TutorialStates {
    enum Hint { Winch, Wheel, Throttle, Start, Truck, Home, PhotoMode, kCount };

    std::array<bool, kCount> isNeeded;

    /// A damaged text brings every hint back.
    static TutorialStates Load();
    void Save() const;
};

class TutorialGUI : public Singleton<TutorialGUI> {
public:
    Handle<Node> winchTutorial;
    Handle<Node> wheelTutorial;
    Handle<Node> throttleTutorial;
    Handle<Node> photoModeTutorial;

    bool WinchTutorialIsNeeded() const { return winchTutorialIsNeeded; }
    bool WheelTutorialIsNeeded() const { return wheelTutorialIsNeeded; }
    bool ThrottleTutorialIsNeeded() const { return throttleTutorialIsNeeded; }
    bool PhotoModeTutorialIsNeeded() const { return photoModeTutorialIsNeeded; }

    /// Each shows or hides its hint to match, and saves.
    void SetWinchTutorialIsNeeded(bool is) { Set(winchTutorialIsNeeded, *winchTutorial, is); }
    void SetWheelTutorialIsNeeded(bool is) { Set(wheelTutorialIsNeeded, *wheelTutorial, is); }
    void SetThrottleTutorialIsNeeded(bool is) {
        Set(throttleTutorialIsNeeded, *throttleTutorial, is);
    }
    void SetPhotoModeTutorialIsNeeded(bool is) {
        Set(photoModeTutorialIsNeeded, *photoModeTutorial, is);
    }

    /// Each shows its hint if that is still needed, and hides it otherwise.
    void EnableWinch() { winchTutorial->SetActive(winchTutorialIsNeeded); }
    void EnableWheel() { wheelTutorial->SetActive(wheelTutorialIsNeeded); }
    void EnableThrottle() { throttleTutorial->SetActive(throttleTutorialIsNeeded); }
    void EnablePhotoMode() { photoModeTutorial->SetActive(photoModeTutorialIsNeeded); }

    void SaveState() const;
    void LoadStates();

    void Awake() override { LoadStates(); }

private:
    void Set(bool& flag, Node& hint, bool isNeeded);

    bool winchTutorialIsNeeded = false;
    bool wheelTutorialIsNeeded = false;
    bool throttleTutorialIsNeeded = false;
    bool photoModeTutorialIsNeeded = false;
};

}  // namespace quib
