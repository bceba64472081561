/// Bloom and depth of field for weak devices. The camera on this node draws into a buffer, the
/// blurs are worked out in smaller ones of fixed size, and IOSPostEffectsFinalBlit shows the
/// result. A change of the switches or of the size of the 3D view makes the buffers again.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace quib {

class Camera;

class IOSPostEffects : public Component {
public:
    Handle<Node> focusNode;  ///< What is as far away as this is sharp; none for the own truck.
    float DOFApature = 1;    ///< How quickly the rest blurs.
    float bloomStrength = 0.45f;
    float bloomCutoff = 0.4f;  ///< The brightness from which things glow, 0..1.
    /// Otherwise the camera draws at the size of the 3D view, as it would without the effects.
    bool useCustomCamerabufferSize = true;
    int cameraBufferWidth = 1024;  ///< Pixels.
    int cameraBufferHeight = 512;
    int CaptureBufferWidth = 512;  ///< The blurs are a half and a quarter of this, pixels.
    int CaptureBufferHeight = 256;
    bool SquareLowerDownSampleBuffers = true;  ///< Makes those as high as they are wide.
    bool cheapPostEffects = false;             ///< One pass in place of three.
    bool UseIOSPostEffects = true;

    /// Fills the 3D view with the finished picture.
    void DrawToScreen();
    /// The camera whose picture this shows.
    const Camera& GetCamera() const { return *camera; }
    /// Whether that camera draws into the buffers rather than to the screen.
    bool IsShowing() const { return cameraBuffer != nullptr; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    /// What the buffers were made for.
    struct Build {
        bool isOn = false;
        bool isCheap = false;
        glm::ivec2 cameraSize{0};
        bool operator==(const Build&) const = default;
    };

    Build Wanted() const;
    void MakeBuffers(const Build& build);
    void Compose();
    void RunPass(const char* shader, const std::shared_ptr<Texture>& source, Texture* target);

    Handle<Camera> camera;
    Material cameraBlitMat{.isTwoSided = true, .testsDepth = false};
    Build built;
    std::shared_ptr<Texture> cameraBuffer;
    std::shared_ptr<Texture> captureBuffer;  ///< The camera's own, unless that is screen-sized.
    std::shared_ptr<Texture> halfBuffer;
    std::shared_ptr<Texture> quarterBuffer;
    std::shared_ptr<Texture> compositeBuffer;
};

/// Shows the main camera's post effects, just before the camera on this node draws. That camera
/// sees the world as the main one does, so that what looks for the camera that draws to the
/// screen finds the right view.
class IOSPostEffectsFinalBlit : public Component {
public:
    /// Unless the scene sets it, that of the main camera or of the node named "Main Camera".
    Handle<IOSPostEffects> iOSPostEffects;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace quib
