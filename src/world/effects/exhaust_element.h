/// The mouth of an exhaust pipe, on a body part. Smoke leaves along its node's forward direction.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class ExhaustManager;
class NetworkView;

class ExhaustElement : public Component {
public:
    float startSize = 1.5f;       ///< Of the puffs, m.
    Handle<NetworkView> netView;  ///< The truck's. Other players' trucks do not smoke.

    void RegisterExhaust();
    void DeregisterExhaust();

    void OnEnable() override;
    void OnDisable() override { DeregisterExhaust(); }

private:
    Handle<ExhaustManager> exhaustManager;
};

}  // namespace quib
