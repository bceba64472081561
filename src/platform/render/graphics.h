/// The window and the device that draws into it. Without a display every operation does nothing.
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/render/material.h"
#include "platform/render/overlay.h"

namespace quib {

class Camera;
class Mesh;

class Graphics {
public:
    /// Of the last frame that was drawn.
    /// Of the whole picture. Those of its things that stood still may have been drawn in an
    /// earlier frame and kept, and the kept ones count again on their own.
    struct Statistics {
        int sceneDrawCalls = 0;  ///< Without those for the shadow map.
        int overlayDrawCalls = 0;
        int64_t triangles = 0;
        int keptDrawCalls = 0;
        int64_t keptTriangles = 0;
    };

    /// Scripts switch this off between their pictures, to run faster.
    static inline bool isDrawingWanted = true;

    /// The application owns the one instance.
    explicit Graphics(const ApplicationOptions& options);
    ~Graphics();
    void DrawCameras();
    void DrawOverlay(const Overlay& overlay);
    /// Shows the frame, and waits until the next one is due.
    void Present();

    /// Whether this frame is drawn.
    static bool IsDrawing();
    /// The pixels of the 3D view, which the settings may make fewer than the screen's.
    static glm::ivec2 ViewSize();
    static const Statistics& LastFrame();
    /// Hands the device a mesh before it is first seen, so that its coarser levels are ready when
    /// it comes into view rather than some frames later. Nothing happens without a device.
    static void Prepare(Mesh& mesh);
    static void ToggleFullScreen();

    /// The finished frame. Call this at the end of one; it is black when nothing is drawn.
    static Image CaptureScreen();
    /// Draws the world around a camera into all faces of a cube target.
    static void RenderCube(const Camera& camera, Texture& cube);
    /// Fills a target, or with none the 3D view, using a material that gets `source` as "_MainTex".
    static void Blit(const std::shared_ptr<Texture>& source, Texture* target, Material& material);

private:
    struct Device;

    static inline Graphics* instance = nullptr;
    std::unique_ptr<Device> device;
};

}  // namespace quib
