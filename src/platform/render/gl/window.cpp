/*
 * Starts SDL's video, opens a window with its OpenGL ES context, and then shows or finishes each
 * frame at the wanted pace. The constructor and Present both write the drawable size into Screen,
 * from which the drawing code takes its dimensions, so a resize takes effect after the next swap.
 */
#include "platform/render/gl/window.h"

#include <thread>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/log.h"
#include "platform/screen.h"

namespace quib {
namespace {

// Call it straight after the SDL call that failed, as a later one could replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

constexpr float kScreenShare = 0.9f;  ///< Of a screen too small for the asked size.

/// The asked size, or where it does not fit the screen, a share of that screen in its proportions.
SDL_Point FittedSize(int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (width <= usable.w && height <= usable.h))
        return {width, height};
    // The tighter side decides: 1920x1080 on a usable 1366x728 gives 0.9 * min(0.711, 0.674) =
    // 0.607, so a window of 1164x655.
    const float scale = kScreenShare * std::min(static_cast<float>(usable.w) / width,
                                                static_cast<float>(usable.h) / height);
    return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

/// A window manager puts a frame around the window; without one, full screen does nothing.
bool HasWindowManager(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
           top + left + bottom + right > 0;
}

}  // namespace

Window::Video::Video(Display display) {
    const bool isOffscreen = display == Display::Offscreen;
    // Left to itself, SDL would fall back to drawing offscreen, and the player would see nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // SDL reads its hints as it starts, so they precede SDL_InitSubSystem. With its signal
    // handlers off, an interrupt ends an offscreen run at once instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const ApplicationOptions& options)
    : video(options.display), isShown(options.display == Display::Window) {
    // Attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The edge filter and the overlay, drawn straight into the window, do not test depth, so none
    // is asked for.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Offscreen, the size is that of the pictures wanted.
    const SDL_Point size = isShown ? FittedSize(options.width, options.height)
                                   : SDL_Point{options.width, options.height};
    window.reset(
        SDL_CreateWindow("Quib", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!context) Fail("Quib needs OpenGL ES 3.0, which this system does not offer");
    if (isShown) SDL_SetWindowMinimumSize(window.get(), 480, 320);
    // Swapping does not wait for the display; Present does the pacing.
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(window.get(), &Screen::width, &Screen::height);
}

void Window::ToggleFullScreen() {
    SDL_Window* const own = window.get();
    // A set framedPlace means the window covers the screen by hand, and this has to be undone
    // before SDL's own flag is consulted.
    if (framedPlace) {
        SDL_SetWindowBordered(own, SDL_TRUE);
        SDL_SetWindowSize(own, framedPlace->w, framedPlace->h);
        SDL_SetWindowPosition(own, framedPlace->x, framedPlace->y);
        framedPlace.reset();
        return;
    }
    const bool isFull = SDL_GetWindowFlags(own) & SDL_WINDOW_FULLSCREEN;
    if (isFull || HasWindowManager(own)) {
        SDL_SetWindowFullscreen(own, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect screen;
    // Leaving before framedPlace is filled keeps the next toggle from restoring a place that was
    // never saved.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(own), 0), &screen) != 0) return;
    SDL_Rect& place = framedPlace.emplace();
    SDL_GetWindowPosition(own, &place.x, &place.y);
    SDL_GetWindowSize(own, &place.w, &place.h);
    SDL_SetWindowBordered(own, SDL_FALSE);
    SDL_SetWindowPosition(own, screen.x, screen.y);
    SDL_SetWindowSize(own, screen.w, screen.h);
}

void Window::Present(int frameRate) {
    if (!isShown) return glFinish();
    SDL_GL_SwapWindow(window.get());
    const std::pair drawn(Screen::width, Screen::height);
    SDL_GL_GetDrawableSize(window.get(), &Screen::width, &Screen::height);
    if (drawn != std::pair(Screen::width, Screen::height))
        Log::Info("drawing at {}x{}", Screen::width, Screen::height);
    if (frameRate <= 0) return;
    // At 60 frames a second the step is 16,666,666 ns. Counting from the last due time keeps
    // oversleeping from adding up, and a late frame restarts the count from now, so no burst
    // follows to catch up.
    nextFrameAt = std::max(nextFrameAt + std::chrono::nanoseconds(std::nano::den / frameRate),
                           std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrameAt);
}

}  // namespace quib
