/// The game's logo. It fades in, swells and turns with the loudness of the sound on its node, and
/// gives way to the loading panel, behind which "MainScene" is loaded.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quib {

class QuibSplashAnimation : public Component {
public:
    int detail = 500;                ///< Samples whose levels add up to the loudness.
    float rotationAmplitude = 0.1f;  ///< Degrees per unit of loudness.
    float scaleAmplitude = 0.1f;     ///< Scale per unit of loudness.
    // Each carries an alpha tween.
    Handle<Node> dizezev;  ///< The emblem.
    Handle<Node> quib;     ///< The name.
    Handle<Node> loadingWorld;

    void Start() override;
    void Update() override;

private:
    Routine ShowIE();

    float startRotation = 0;  ///< Degrees.
    float startScale = 1;
    std::vector<float> samples;
};

}  // namespace quib
