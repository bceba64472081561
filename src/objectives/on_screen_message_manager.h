/// The messages of the driving screen.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class OnScreenMessageManager : public Singleton<OnScreenMessageManager> {
public:
    static inline int CameraNumber = 1;  ///< Of the gameplay camera, counted from 1.

    Handle<UILabel> cameraNumberLabel;
};

}  // namespace quib
