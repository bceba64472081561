/*
 * Renders the camera into a texture, derives blurred copies from it and draws the finished picture
 * to the screen. LateUpdate compares the wanted settings with those built and remakes the buffers
 * on a difference. After the camera has rendered, Compose fills the smaller buffers, and the final
 * blit calls DrawToScreen before its own camera renders, so that camera has to come second to show
 * the same frame. A null cameraBuffer means that the effects are off, and then no pass runs.
 */
#include "world/effects/ios_post_effects.h"

#include "controls/own_truck.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {

void IOSPostEffects::Awake() {
    camera = GetComponent<Camera>();
    camera->onPostRender.Subscribe(this, [this] {
        if (cameraBuffer) Compose();
    });
    MakeBuffers(Wanted());
}

void IOSPostEffects::Start() {
    // Until there is something to focus on, as far away as a chase camera keeps its truck.
    constexpr float kUnfocusedDistance = 8;
    Material::globals["_DepthFar"] = kUnfocusedDistance;
    Material::globals["_BloomCutoff"] = bloomCutoff;
    Material::globals["_BloomStrength"] = bloomStrength;
    Material::globals["_DOFApature"] = DOFApature;
}

void IOSPostEffects::LateUpdate() {
    // The buffer is stretched over the screen, whatever its own shape.
    camera->aspect = Screen::Size().x / Screen::Size().y;
    if (const Build wanted = Wanted(); wanted != built) MakeBuffers(wanted);
}

IOSPostEffects::Build IOSPostEffects::Wanted() const {
    return {UseIOSPostEffects, cheapPostEffects,
            useCustomCamerabufferSize ? glm::ivec2(cameraBufferWidth, cameraBufferHeight)
                                      : Graphics::ViewSize()};
}

void IOSPostEffects::MakeBuffers(const Build& build) {
    built = build;
    // Clearing the camera's target along with the buffers sends it back to the screen when the
    // effects are off.
    camera->target = cameraBuffer = captureBuffer = halfBuffer = quarterBuffer = compositeBuffer =
        nullptr;
    if (!build.isOn) return;
    cameraBuffer = Texture::MakeTarget(build.cameraSize.x, build.cameraSize.y);
    camera->target = cameraBuffer;
    cameraBlitMat.Set("_Depth", cameraBuffer->KeepDepth());
    compositeBuffer = Texture::MakeTarget(CaptureBufferWidth / 2, CaptureBufferHeight / 2);
    cameraBlitMat.Set("_BlurTexD", compositeBuffer);
    // The cheap pass goes straight from the camera's buffer to the composite, so the capture, half
    // and quarter buffers stay null.
    if (build.isCheap) {
        Material::globals["_CaptureTex"] = compositeBuffer;
        return;
    }

    // Sharing the camera's buffer spares a copy, and Compose compares the two pointers to tell.
    captureBuffer = useCustomCamerabufferSize
                        ? cameraBuffer
                        : Texture::MakeTarget(CaptureBufferWidth, CaptureBufferHeight);
    Material::globals["_CaptureTex"] = captureBuffer;
    const int width = CaptureBufferWidth;
    // With the defaults the capture size is 512 x 256, the half buffer 256 x 256 and the quarter
    // buffer 128 x 128.
    const int height = SquareLowerDownSampleBuffers ? width : CaptureBufferHeight;
    halfBuffer = Texture::MakeTarget(width / 2, height / 2);
    quarterBuffer = Texture::MakeTarget(width / 4, height / 4);
    cameraBlitMat.Set("_BlurTexA", halfBuffer);
    cameraBlitMat.Set("_BlurTexB", quarterBuffer);
}

void IOSPostEffects::Compose() {
    // With neither a focus node nor an own truck, the last distance stays in force.
    if (const Handle<Node> focus = focusNode ? focusNode : OwnTruck())
        Material::globals["_DepthFar"] = Distance(GetNode().Position(), focus->Position());
    cameraBlitMat.Set("_Near", camera->nearClipPlane);
    cameraBlitMat.Set("_Far", camera->farClipPlane);
    if (built.isCheap) return RunPass("post/cheap", cameraBuffer, compositeBuffer.get());

    if (captureBuffer != cameraBuffer) RunPass("post/copy", cameraBuffer, captureBuffer.get());
    // Each shrink reads what an earlier step wrote, so the order matters. The last pass is given
    // no source and relies on textures that MakeBuffers has set.
    RunPass("post/shrink", captureBuffer, halfBuffer.get());
    RunPass("post/shrink", halfBuffer, quarterBuffer.get());
    RunPass("post/compose", nullptr, compositeBuffer.get());
}

void IOSPostEffects::DrawToScreen() {
    if (cameraBuffer) RunPass("post/finish", cameraBuffer, nullptr);
}

void IOSPostEffects::RunPass(const char* shader, const std::shared_ptr<Texture>& source,
                             Texture* target) {
    cameraBlitMat.shader = shader;
    Graphics::Blit(source, target, cameraBlitMat);
}

void IOSPostEffectsFinalBlit::Start() {
    // A handle set by the scene is kept by both tests; the lookup by name counts only if the main
    // camera gave nothing.
    if (const auto main = Camera::Main(); main && !iOSPostEffects)
        iOSPostEffects = main->GetComponent<IOSPostEffects>();
    if (const auto node = Scenes::FindNode("Main Camera"); node && !iOSPostEffects)
        iOSPostEffects = node->GetComponent<IOSPostEffects>();
    GetComponent<Camera>()->onPreRender.Subscribe(this, [this] {
        if (iOSPostEffects) iOSPostEffects->DrawToScreen();
    });
}

void IOSPostEffectsFinalBlit::LateUpdate() {
    if (!iOSPostEffects) return;
    const Camera& shown = iOSPostEffects->GetCamera();
    Camera& own = *GetComponent<Camera>();
    // With the effects off the main camera draws to the screen, and this one would cost a pass.
    if (own.IsEnabled() != iOSPostEffects->IsShowing()) own.SetEnabled(iOSPostEffects->IsShowing());
    own.fieldOfView = shown.fieldOfView;
    own.orthographicSize = shown.orthographicSize;
    own.nearClipPlane = shown.nearClipPlane;
    own.farClipPlane = shown.farClipPlane;
}

}  // namespace quib
