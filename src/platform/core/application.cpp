/*
 * Runs the main loop and owns the services that it drives. A pass of the loop measures the frame,
 * carries out scene requests, takes input and server answers, runs the physics steps that are due,
 * then updates the components, draws and presents. The quit and focus flags are globals of this
 * file, so a request to quit takes effect when the loop next tests its flag, after the frame under
 * way.
 */
#include "platform/application.h"

#include <chrono>
#include <random>

#include <SDL.h>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/jobs.h"
#include "platform/physics/simulation.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/realtime.h"
#include "platform/render/graphics.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene/routine_runner.h"
#include "platform/ui/ui_system.h"

namespace quib {
namespace {

bool isQuitting = false;
bool isFocused = true;

}  // namespace

/// The services start in this order, outlive every scene, and stop in reverse.
struct Application::Services {
    Preferences preferences{Files::DataFolder()};
    Graphics graphics;
    Input input;
    UiSystem ui;
    Audio audio;
    Simulation physics;
    Backend backend;
    Realtime realtime;

    explicit Services(const ApplicationOptions& options)
        : graphics(options), input(options), audio(options) {}
};

Application::Application(const ApplicationOptions& options) : options(options) {
    isQuitting = false;
    isFocused = true;
    Time::Reset();
    Random::Shared() = Random(options.seed ? *options.seed : std::random_device()());
    // With a fixed frame time, asking whether a job is done finishes it first, so the frame in
    // which a result arrives does not depend on the speed of the threads.
    Job::SetLockstep(options.fixedFrameTime.has_value());
    services = std::make_unique<Services>(options);
    Scenes::Open();
}

Application::~Application() {
    // Components hear of the lost focus and the pause before they hear of the quit. The services
    // are destroyed only after this body, so they still exist while the scenes close.
    SetFocus(false);
    Stage::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Scenes::Close();
    Resources::Clear();
}

void Application::Run() {
    while (!isQuitting) RunFrame();
}

void Application::RunFrame() {
    Time::BeginFrame(MeasureFrameTime());
    Scenes::CarryOutRequests();
    services->input.BeginFrame();
    services->ui.HandleInput();
    services->backend.Update();
    services->realtime.Receive();

    while (Time::NextStep()) RunStep();
    services->realtime.SendStates();
    // The frame rarely ends exactly on a step. After a first frame of 0.05 s with steps of 0.02 s,
    // two steps have run and the fraction is 0.01 / 0.02 = 0.5.
    services->physics.Interpolate(Time::StepFraction());

    Stage::RunFrame();
    RoutineRunner::Resume(RoutineRunner::Moment::Frame);
    Stage::RunLateFrame();
    services->audio.Update();

    // Asked once, so that a routine resumed between drawing and presenting cannot make the two
    // disagree.
    const bool isDrawn = Graphics::IsDrawing();
    if (isDrawn) {
        services->graphics.DrawCameras();
        services->graphics.DrawOverlay(services->ui.Compose());
    }
    RoutineRunner::Resume(RoutineRunner::Moment::EndOfFrame);
    if (isDrawn) services->graphics.Present();
    Stage::EndFrame();
    services->preferences.Commit();
}

void Application::RunStep() {
    services->physics.BeginStep();
    Stage::RunStep();
    services->physics.Step(Time::fixedStep);
    RoutineRunner::Resume(RoutineRunner::Moment::AfterStep);
}

float Application::MeasureFrameTime() {
    if (options.fixedFrameTime) return *options.fixedFrameTime;
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    const double now = std::chrono::duration<double>(sinceEpoch).count();
    // The first frame has no predecessor and counts as 1/60 s. The subtraction is done in double,
    // because a float could not resolve one frame in a large clock reading.
    return static_cast<float>(now - std::exchange(lastFrameStart, now).value_or(now - 1.0 / 60));
}

void Application::ShowError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quib", message.c_str(), nullptr);
}

void Application::Quit() {
    isQuitting = true;
}

bool Application::IsQuitting() {
    return isQuitting;
}

void Application::SetFocus(bool hasFocus) {
    // Components are told only of a change, so reporting the same state twice is harmless.
    if (std::exchange(isFocused, hasFocus) == hasFocus) return;
    Stage::Broadcast([hasFocus](Component& component) {
        component.OnApplicationFocus(hasFocus);
        component.OnApplicationPause(!hasFocus);
    });
}

}  // namespace quib
