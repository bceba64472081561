/// Starts the flag on its node at a random moment of its wave, so that neighbours are out of step.
#pragma once

#include "platform/animation.h"
#include "platform/random.h"
#include "platform/scene/node.h"

namespace quib {

class SponsorFlagAnimation : public Component {
public:
    static constexpr const char* kWave = "Take 001";
    static constexpr float kSpeed = 0.75f;

    void Start() override {
        auto& states = GetComponent<Animation>()->states;
        Animation::State& wave = states.at(kWave);
        wave.time = Random::Shared().Range(0, wave.clip->Length());
        for (auto& [name, state] : states) state.speed = kSpeed;
    }
};

}  // namespace quib
