/// The running program: it starts the platform's services, runs frames, and shuts everything down.
/// There is one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quib {

enum class Display {
    None,       ///< Nothing is drawn, and no device is read. The screen still has its size.
    Offscreen,  ///< Frames are drawn, but into no window.
    Window,
};

struct ApplicationOptions {
    Display display = Display::Window;
    int width = 1280;  ///< Of the screen, in pixels.
    int height = 720;
    /// With a fixed frame time (seconds) and a seed, the same input gives the same run.
    std::optional<float> fixedFrameTime;
    std::optional<uint64_t> seed;
    bool mixesSound = false;  ///< Without a window too, for reading the listener's output.
};

class Application {
public:
    /// Throws an error that a player can read when a service cannot start.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    /// Runs frames until the game quits.
    void Run();
    void RunFrame();

    /// Ends Run after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Tells the components that the player has left or come back. Leaving is a pause.
    static void SetFocus(bool hasFocus);
    /// For an error that keeps the program from starting: a player who started it from the
    /// desktop sees no terminal. Shows nothing when there is no display.
    static void ShowError(const std::string& message);

private:
    struct Services;

    float MeasureFrameTime();
    void RunStep();

    ApplicationOptions options;
    std::unique_ptr<Services> services;
    std::optional<double> lastFrameStart;  ///< On the wall clock, seconds.
};

}  // namespace quib
