#include "world/effects/ios_post_effects.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {

void IOSPostEffects::Awake() {
    camera = GetComponent<Camera>();
    camera->target = nullptr;
    if (!UseIOSPostEffects) return;
    MakeBuffers();
    camera->target = cameraBuffer;
    camera->onPostRender.Subscribe(this, [this] { Compose(); });
}

void IOSPostEffects::Start() {
    Material::globals["_BloomCutoff"] = bloomCutoff;
    Material::globals["_BloomStrength"] = bloomStrength;
    Material::globals["_DOFApature"] = DOFApature;
}

void IOSPostEffects::LateUpdate() {
    // The buffer is stretched over the screen, whatever its own shape.
    camera->aspect = Screen::Size().x / Screen::Size().y;
}

void IOSPostEffects::MakeBuffers() {
    if (!useCustomCamerabufferSize) {
        cameraBufferWidth = Screen::width;
        cameraBufferHeight = Screen::height;
    }
    cameraBuffer = Texture::MakeTarget(cameraBufferWidth, cameraBufferHeight);
    cameraBlitMat.Set("_Depth", cameraBuffer->KeepDepth());
    compositeBuffer = Texture::MakeTarget(CaptureBufferWidth / 2, CaptureBufferHeight / 2);
    cameraBlitMat.Set("_BlurTexD", compositeBuffer);
    if (cheapPostEffects) {
        Material::globals["_CaptureTex"] = compositeBuffer;
        return;
    }

    captureBuffer = useCustomCamerabufferSize
                        ? cameraBuffer
                        : Texture::MakeTarget(CaptureBufferWidth, CaptureBufferHeight);
    Material::globals["_CaptureTex"] = captureBuffer;
    const int width = CaptureBufferWidth;
    const int height = SquareLowerDownSampleBuffers ? width : CaptureBufferHeight;
    halfBuffer = Texture::MakeTarget(width / 2, height / 2);
    quarterBuffer = Texture::MakeTarget(width / 4, height / 4);
    cameraBlitMat.Set("_BlurTexA", halfBuffer);
    cameraBlitMat.Set("_BlurTexB", quarterBuffer);
}

void IOSPostEffects::Compose() {
    Material::globals["_DepthFar"] = Distance(GetNode().Position(), focusNode->Position());
    cameraBlitMat.Set("_Near", camera->nearClipPlane);
    cameraBlitMat.Set("_Far", camera->farClipPlane);
    if (cheapPostEffects) return RunPass("post/cheap", cameraBuffer, compositeBuffer.get());

    if (captureBuffer != cameraBuffer) RunPass("post/copy", cameraBuffer, captureBuffer.get());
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
    if (const auto main = Camera::Main()) iOSPostEffects = main->GetComponent<IOSPostEffects>();
    if (!iOSPostEffects) {
        iOSPostEffects = Scenes::FindNode("Main Camera")->GetComponent<IOSPostEffects>();
    }
    GetComponent<Camera>()->onPreRender.Subscribe(this, [this] {
        if (iOSPostEffects) iOSPostEffects->DrawToScreen();
    });
}

}  // namespace quib
