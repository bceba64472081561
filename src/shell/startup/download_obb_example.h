/// The first thing that runs. It has the expansion file fetched where there is one, and brings in
/// "Preload" without waiting for that.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class DownloadObbExample : public Component {
public:
    void Start() override;

private:
    Routine LoadNextScene();
};

}  // namespace quib
