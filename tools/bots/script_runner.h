/// Plays the game by a script's commands. It can do only what a player can: feed device events, let
/// time pass, and look.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/application.h"
#include "platform/input.h"
#include "platform/scene/node.h"

namespace quib {

class ScriptRunner {
public:
    struct Options {
        std::filesystem::path scriptFolder;
        std::filesystem::path pictureFolder;
        bool canDraw = true;
        bool isPaced = false;  ///< Keeps to the wall clock, as playing with others needs.
    };

    ScriptRunner(Application& application, Options options);

    static std::string Help();
    bool IsPaced() const { return options.isPaced; }
    /// Throws when the command fails, or the game does meanwhile.
    void Run(const std::string& line);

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
    void PutFinger(Words words);
    void LiftFinger(Words words);
    void Drag(Words words);
    void Scroll(Words words);
    void Type(Words words);
    void Write(Words words);
    void Tilt(Words words);
    void Monkey(Words words);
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

    Application& application;
    Options options;
    Vector3 mark;
    std::map<std::string, std::pair<int, Vector2>> fingers;  ///< Those left down, by address.
    int fingersUsed = 0;
    std::chrono::steady_clock::time_point nextFrameAt;
};

}  // namespace quib
