/// The SDL window with its OpenGL ES 3.0 context.
#pragma once

#include <chrono>
#include <memory>

#include <SDL.h>

#include "platform/application.h"

namespace quib {

class Window {
public:
    explicit Window(const ApplicationOptions& options);

    void ToggleFullScreen();
    void Present(int frameRate);

private:
    struct Video {
        explicit Video(Display display);
        ~Video();
    };

    Video video;
    bool isShown;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::chrono::steady_clock::time_point nextFrameAt;
};

}  // namespace quib
