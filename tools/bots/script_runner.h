/// Plays the game by a script's commands. It can do only what a player can: feed device events, let
/// time pass, and look.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>

#include "platform/application.h"
#include "platform/input.h"
#include "platform/scene/node.h"

namespace quib {

class Random;

class ScriptRunner {
public:
    struct Options {
        std::filesystem::path scriptFolder;
        std::filesystem::path pictureFolder;
        bool canDraw = true;
        bool isPaced = false;        ///< Keeps to the wall clock, as playing with others needs.
        bool stopsAtFailure = true;  ///< A failure that the game logs makes the command throw.
        bool isQuiet = false;        ///< The monkey does not say what it has reached.
    };

    /// What the monkey has reached so far, over all its commands.
    struct MonkeyRecord {
        std::set<std::string> worlds;    ///< Those that a truck was driven in.
        std::set<std::string> trucks;    ///< Those that were driven.
        double drivingSeconds = 0;       ///< With a truck rolling faster than a walk, s.
        double longestCoverSeconds = 0;  ///< Behind a fade or the loading screen at a stretch, s.
    };

    ScriptRunner(Application& application, Options options);

    static std::string Help();
    bool IsPaced() const { return options.isPaced; }
    /// Throws when the command fails, or the game does meanwhile.
    void Run(const std::string& line);
    const MonkeyRecord& Record() const { return record; }

private:
    using Words = std::span<const std::string>;
    struct Command {
        const char* usage;
        const char* summary;
        size_t minWords;
        void (ScriptRunner::*run)(Words);
    };
    static const Command kCommands[];

    void Wait(Words words);
    void Expect(Words words);
    void Press(Words words);
    void Hold(Words words);
    void Release(Words words);
    void Tap(Words words);
    void Poke(Words words);
    void PutFinger(Words words);
    void LiftFinger(Words words);
    void Drag(Words words);
    void Scroll(Words words);
    void Type(Words words);
    void Write(Words words);
    void Keys(Words words);
    void Tilt(Words words);
    void Monkey(Words words);
    void Say(Words words);
    void Drive(Words words);
    void Mark(Words words);
    void Where(Words words);
    void Tree(Words words);
    void ListScreen(Words words);
    void Truck(Words words);
    void Shot(Words words);
    void Listen(Words words);
    void Pace(Words words);
    void Echo(Words words);
    void Include(Words words);

    void RunFrame();
    void RunSeconds(float seconds);
    /// What is wrong; empty when the condition holds.
    std::string Check(Words condition) const;
    void Await(const std::function<std::string()>& complaint, float seconds);
    /// Waits until a finger can reach this share of the node's rectangle, and returns that point.
    Vector2 Reach(const std::string& address, Words share);
    void Move(int finger, Vector2 point, bool isDown = true);
    /// The events of one item of a burst of typing, one entry for each moment of it.
    std::vector<std::vector<InputEvent>> MomentsOf(const std::string& item);
    void TapAtRandom(Random& random);
    /// Sets out to travel, to take another truck or to drive, as a player does now and then.
    void RunErrand(Random& random);
    /// False when the command cannot be done, as when a tap does not reach through whatever the
    /// monkey has opened. That is no fault of the game, whose own failures still throw.
    bool TryRun(const std::string& line);
    /// Holds the throttle or reverse for a while and steers now and then, as a player does.
    void DriveAtRandom(Random& random);
    /// Lets this much time pass at the monkey's pace, keeping the record.
    void MonkeyWait(float seconds);

    Application& application;
    Options options;
    Vector3 mark;
    std::map<std::string, std::pair<int, Vector2>> fingers;  ///< Those left down, by address.
    int fingersUsed = 0;
    MonkeyRecord record;
    double uncoveredAt = 0;  ///< When the monkey last saw the screen, simulated s.
    std::chrono::steady_clock::time_point nextFrameAt;
};

}  // namespace quib
