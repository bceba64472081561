#include "platform/render/gl/window.h"

#include <thread>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/screen.h"

namespace quib {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Window::Video::Video(Display display) {
    const bool isOffscreen = display == Display::Offscreen;
    // Left to itself, SDL would fall back to drawing offscreen, and the player would see nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const ApplicationOptions& options)
    : video(options.display), isShown(options.display == Display::Window) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(
        "Quib", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("Quib needs OpenGL ES 3.0, which this system does not offer");
    if (isShown) SDL_SetWindowMinimumSize(window.get(), 480, 320);
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(window.get(), &Screen::width, &Screen::height);
}

void Window::ToggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present(int frameRate) {
    if (!isShown) return glFinish();
    SDL_GL_SwapWindow(window.get());
    SDL_GL_GetDrawableSize(window.get(), &Screen::width, &Screen::height);
    if (frameRate <= 0) return;
    nextFrameAt = std::max(nextFrameAt + std::chrono::nanoseconds(std::nano::den / frameRate),
                           std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrameAt);
}

}  // namespace quib
