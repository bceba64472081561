/*
 * Takes a frame from the cameras to the window. DrawCameras paints each camera into the shared 3D
 * view or its own target and copies the view to the window, DrawOverlay draws over that, and
 * Present shows it, so they run in this order. These three need a device and do not check for one.
 * The static calls reach the device through the one instance.
 */
#include "platform/render/graphics.h"

#include "platform/core/heap.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/render/gl/window.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {
namespace {

// The painter holds a reference to these counts, and DrawCameras sets them back to zero.
Graphics::Statistics statistics;

}  // namespace

glm::ivec2 Graphics::ViewSize() {
    const int lines = qualitySettings.resolutionHeight;
    // 720 lines on a 1920x1080 screen shrink by 0.667 to 1280x720; 1440 lines are capped at the
    // screen's own size, and 0 or less means full size.
    const float shrink = lines > 0 ? std::min(1.0f, static_cast<float>(lines) / Screen::height) : 1;
    return glm::max(glm::ivec2(glm::round(Screen::Size() * shrink)), 1);
}

struct Graphics::Device {
    // Members are built in this order and destroyed in reverse: the window brings the context that
    // the others' OpenGL objects live in, so it comes first.
    Window window;
    GlAssets assets;
    GlShaders shaders{assets};
    ScenePainter painter{assets, shaders, statistics};
    /// Multisampling would more than triple the work of a device without a graphics card, which
    /// therefore smooths the edges of the finished picture instead.
    bool isSoftware = IsSoftwareDevice();
    Material edgeFilter{.shader = "smooth_edges", .isTwoSided = true, .testsDepth = false};
    // The 3D view, at its own resolution, is drawn into one of the first two.
    GlTarget multisampledView;
    std::shared_ptr<Texture> plainView;
    GlTarget smoothedView;
    GlVertexArray overlayArray;
    GlBuffer overlayCorners;
    GlBuffer overlayIndices;

    explicit Device(const ApplicationOptions& options) : window(options) { KeepFreedMemory(); }

    bool IsMultisampling() const { return qualitySettings.antiAliasing > 0 && !isSoftware; }

    const GlTarget& View() {
        const glm::ivec2 size = ViewSize();
        if (IsMultisampling()) {
            multisampledView.Resize(size, qualitySettings.antiAliasing, /*hasDepth=*/true);
            return multisampledView;
        }
        // A changed setting or window size is noticed here, at the next call, and brings a new
        // texture.
        if (!plainView || glm::ivec2(plainView->Width(), plainView->Height()) != size) {
            plainView = Texture::MakeTarget(size.x, size.y);
        }
        return assets.TargetOf(*plainView);
    }

    void CopyViewToScreen(const GlTarget& view) {
        const glm::ivec2 screen(Screen::width, Screen::height);
        // Stretching to twice the size blurs more than the filter would.
        const bool isBlurredAnyway = !IsMultisampling() && screen.y >= 2 * view.size.y;
        if (qualitySettings.antiAliasing == 0 || isBlurredAnyway) return view.CopyTo(0, screen);
        if (IsMultisampling()) {
            // OpenGL ES resolves samples only between equal rectangles, so they are merged at the
            // view's size first and stretched by a second copy.
            smoothedView.Resize(view.size, 0, /*hasDepth=*/false);
            view.CopyTo(smoothedView.framebuffer, view.size);
            return smoothedView.CopyTo(0, screen);
        }
        // The filter stretches the view as it goes, which spares a pass and a wait for it.
        edgeFilter.Set("_MainTex", plainView);
        // The step between neighbouring pixels of the view, not of the screen: 1/1280 and 1/720
        // for a view of 1280x720.
        edgeFilter.Set("_Pixel", Vector4(1.0f / Vector2(view.size), 0, 0));
        painter.Fill(0, screen, edgeFilter);
    }
};

Graphics::Graphics(const ApplicationOptions& options) {
    // The asked size holds only without a device; otherwise the window replaces it with its
    // drawable size.
    Screen::width = options.width;
    Screen::height = options.height;
    renderSettings = {};
    qualitySettings = {};
    Material::globals.clear();
    if (options.display != Display::None) device = std::make_unique<Device>(options);
    // Set last, so that a device that fails to open leaves no pointer to a half-built object.
    instance = this;
}

Graphics::~Graphics() {
    // This runs before the device is destroyed, so a Prepare during its teardown does nothing.
    instance = nullptr;
}

bool Graphics::IsDrawing() {
    return instance->device && isDrawingWanted;
}

const Graphics::Statistics& Graphics::LastFrame() {
    return statistics;
}

void Graphics::Prepare(Mesh& mesh) {
    if (instance && instance->device) instance->device->assets.Bind(mesh);
}

void Graphics::ToggleFullScreen() {
    if (instance->device) instance->device->window.ToggleFullScreen();
}

void Graphics::DrawCameras() {
    statistics = {};
    const GlTarget& view = device->View();
    bool isViewUsed = false;
    // The callbacks below may add or remove cameras, so the loop walks a copy of the list and
    // skips handles that have become empty.
    for (const Handle<Camera>& camera :
         std::vector<Handle<Camera>>(Camera::All().begin(), Camera::All().end())) {
        if (!camera) continue;
        // Cleared once, before the first camera, so that later cameras draw over the earlier ones.
        if (!std::exchange(isViewUsed, true)) view.Clear();
        // Called before the target and the view are read, so what it changes on the camera counts
        // in this frame.
        camera->onPreRender();
        const GlTarget& target = camera->target ? device->assets.TargetOf(*camera->target) : view;
        device->painter.Paint(SceneView::Of(*camera), target);
        camera->onPostRender();
    }
    if (isViewUsed) device->CopyViewToScreen(view);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isViewUsed) ClearBound(kBlack, GL_COLOR_BUFFER_BIT);
}

void Graphics::DrawOverlay(const Overlay& overlay) {
    static const Material kMaterial{
        .shader = "overlay", .blend = Blend::Alpha, .isTwoSided = true, .testsDepth = false};
    const GlProgram* program =
        overlay.indices.empty() ? nullptr : device->shaders.Use(kMaterial, 0);
    if (!program) return;
    glViewport(0, 0, Screen::width, Screen::height);
    // Corners are in pixels from the lower left: on a 1920x1080 screen, (960, 540) lands in the
    // middle of clip space.
    const Matrix4 toClip = glm::ortho<float>(0, Screen::width, 0, Screen::height);
    glUniformMatrix4fv(program->toWorld, 1, GL_FALSE, &toClip[0][0]);

    using Corner = Overlay::Corner;
    // The index buffer's binding belongs to the vertex array, which must therefore be bound before
    // the uploads.
    glBindVertexArray(device->overlayArray);
    Upload(GL_ARRAY_BUFFER, device->overlayCorners, std::span(overlay.corners));
    Upload(GL_ELEMENT_ARRAY_BUFFER, device->overlayIndices, std::span(overlay.indices));
    SetAttribute(kPositionAttribute, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(kUvAttribute, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    // Four floats from `local` on take in `halfSize` too, so those two fields must stay next to
    // each other in Corner.
    SetAttribute(kWeightsAttribute, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, local));
    SetAttribute(kNormalAttribute, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, outline));

    glEnable(GL_SCISSOR_TEST);
    for (auto batch = overlay.batches.begin(); batch != overlay.batches.end(); ++batch) {
        // A batch ends where the next begins: with first indices 0 and 6 and 18 indices in all,
        // they draw 6 and 12.
        const size_t end =
            batch + 1 == overlay.batches.end() ? overlay.indices.size() : batch[1].firstIndex;
        // Both corners are rounded before subtracting, so adjoining rectangles meet without a gap.
        // A negative size would be an OpenGL error.
        const glm::ivec2 min = glm::round(batch->clip.Min()),
                         size = glm::max(glm::ivec2(glm::round(batch->clip.Max())) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
        device->assets.Bind(*batch->texture, kFirstMaterialUnit);
        DrawIndices(batch->firstIndex, end - batch->firstIndex);
        ++statistics.overlayDrawCalls;
    }
    // Left on, the scissor would also cut off the clears and copies of the next frame.
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::Present() {
    device->window.Present(qualitySettings.targetFrameRate);
}

Image Graphics::CaptureScreen() {
    if (!IsDrawing()) return {1, 1, kBlack};
    Image image(Screen::width, Screen::height);
    // This reads the buffer about to be shown, whose contents are undefined after a swap, so
    // capture before Present.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (uint32_t& pixel : image.pixels) pixel |= Pack(kBlack);
    return image;
}

void Graphics::RenderCube(const Camera& camera, Texture& cube) {
    if (!IsDrawing()) return;
    // In OpenGL's order of cube faces, so the index is the face's number.
    constexpr std::array<Vector3, 6> kFaces = {
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    SceneView view = SceneView::Of(camera);
    view.viewport = {0, 0, 1, 1};
    view.hasShadows = false;
    // The view turns with each face, so none stands still long enough to be worth keeping.
    view.mayBeKept = false;
    // A cube's faces are stored top row first.
    view.projection =
        Compose(kZero, kIdentity, {1, -1, 1}) *
        glm::perspectiveLH_NO(kPi / 2, 1.0f, camera.nearClipPlane, camera.farClipPlane);
    for (int face = 0; face < std::ssize(kFaces); ++face) {
        const Vector3 forward = kFaces[face];
        // Looking straight up or down, kUp would lie along the view and leave its roll open, so
        // -kForward and kForward take its place.
        view.from.rotation = LookRotation(forward, forward.y == 0 ? kUp : -forward.y * kForward);
        instance->device->painter.Paint(view, instance->device->assets.TargetOf(cube, face));
    }
}

void Graphics::Blit(const std::shared_ptr<Texture>& source, Texture* target, Material& material) {
    if (!IsDrawing()) return;
    Device& device = *instance->device;
    material.Set("_MainTex", source);
    // DrawCameras clears the 3D view before its first camera and copies it after its last, so a
    // fill without a target shows only if made in between, as from onPostRender.
    device.painter.Fill(target ? device.assets.TargetOf(*target) : device.View(), material);
}

}  // namespace quib
