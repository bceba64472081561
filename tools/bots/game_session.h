/// The real game in this process, for tests and benchmarks that begin behind the wheel. Unlike a
/// play script it takes short cuts: it writes the save, and puts the truck where it is wanted.
#pragma once

#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/maths.h"

namespace quib {

class GateObjective;
class TruckMainSlave;

class GameSession {
public:
    /// Starts the game for a player who owns this truck, and returns when he can drive in `world`.
    GameSession(Application& application, const std::string& world,
                const std::string& truck = "ZEre");

    TruckMainSlave& Truck() const;
    /// Stands it on the ground at (x, z), at rest.
    void PutTruck(Vector2 place, float heading);
    /// As the go button does. Returns when the player can drive there.
    void Travel(int worldIndex);
    /// Works the gamepad's stick and triggers so as to head for a place at this speed, m/s.
    void SteerTowards(Vector2 place, float speed) const;
    void LetGo() const;
    /// Puts the truck before a start gate, rolls in and presses the start button.
    void StartRun(const GateObjective& start);
    /// Lets the autopilot drive the run that is on. False when it has to give up.
    bool FinishRun();

    void RunSeconds(float seconds);
    /// Throws when it still does not hold after `seconds` of simulated time.
    void RunUntil(const std::function<bool()>& condition, float seconds = 60);

private:
    void AwaitDriving();

    Application& application;
};

}  // namespace quib
