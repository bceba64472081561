/// Turns SDL's events into ours. Gamepads may come and go at any time.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "platform/input.h"

namespace quib {

class SdlDevices {
public:
    SdlDevices();
    ~SdlDevices();

    static bool IsKey(std::string_view name);
    static bool IsGamepadControl(std::string_view name);

    void Pump();
    void OpenFeedback();
    void SetFeedbackAutoCenter(bool isOn);
    void SetFeedbackForce(float force);
    void StopFeedback();
    void CloseFeedback();

private:
    void OnKey(const SDL_KeyboardEvent& key);
    void OnAxis(const SDL_ControllerAxisEvent& axis);
    void OnGamepadRemoved(SDL_JoystickID id);

    std::map<SDL_JoystickID, SDL_GameController*> gamepads;  ///< SDL closes what is left open.
    SDL_Haptic* haptic = nullptr;
    int forceEffect = -1;
};

}  // namespace quib
