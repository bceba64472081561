/// The SDL window with its OpenGL ES 3.0 context. It opens no larger than the screen it is on. Full
/// screen asks the window manager where there is one; where there is none, the window itself
/// loses its frame and covers the screen, and gets its old place back afterwards.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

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
    std::optional<SDL_Rect> framedPlace;  ///< Kept while the window covers the screen by hand.
};

}  // namespace quib
