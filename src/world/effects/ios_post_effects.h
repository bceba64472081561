/// Bloom and depth of field for weak devices. The camera on this node draws into a buffer, the
/// blurs are worked out in smaller ones of fixed size, and IOSPostEffectsFinalBlit shows the
/// result.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace quib {

class Camera;

class IOSPostEffects : public Component {
public:
    Handle<Node> focusNode;  ///< What is as far away as this is sharp.
    float DOFApature = 1;    ///< How quickly the rest blurs.
    float bloomStrength = 0.45f;
    float bloomCutoff = 0.4f;               ///< The brightness from which things glow, 0..1.
    bool useCustomCamerabufferSize = true;  ///< Otherwise the camera draws at the screen's size.
    int cameraBufferWidth = 1024;           ///< Pixels.
    int cameraBufferHeight = 512;
    int CaptureBufferWidth = 512;  ///< The blurs are a half and a quarter of this, pixels.
    int CaptureBufferHeight = 256;
    bool SquareLowerDownSampleBuffers = true;  ///< Makes those as high as they are wide.
    bool cheapPostEffects = false;             ///< One pass in place of three.
    bool UseIOSPostEffects = true;

    /// Fills the 3D view with the finished picture.
    void DrawToScreen();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void MakeBuffers();
    void Compose();
    void RunPass(const char* shader, const std::shared_ptr<Texture>& source, Texture* target);

    Handle<Camera> camera;
    Material cameraBlitMat{.isTwoSided = true, .testsDepth = false};
    std::shared_ptr<Texture> cameraBuffer;
    std::shared_ptr<Texture> captureBuffer;  ///< The camera's own, unless that is screen-sized.
    std::shared_ptr<Texture> halfBuffer;
    std::shared_ptr<Texture> quarterBuffer;
    std::shared_ptr<Texture> compositeBuffer;
};

/// Shows the main camera's post effects, just before the camera on this node draws.
class IOSPostEffectsFinalBlit : public Component {
public:
    void Start() override;

private:
    Handle<IOSPostEffects> iOSPostEffects;
};

}  // namespace quib
