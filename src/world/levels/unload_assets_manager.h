/// Giving memory back, and keeping a node through scene loads.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UnloadAssetsManager : public Singleton<UnloadAssetsManager> {
public:
    /// Releases the resources that nothing uses, in the next frame, when what has just been
    /// destroyed is gone. Calls in the meantime change nothing, nor do calls without a manager.
    static void Unload();

private:
    Routine UnloadIE();

    RoutineHandle operation;
};

/// On request, keeps the meshes of its node's children on the graphics device only.
class UnloadMeshesFromMemory : public Component {
public:
    bool doIt = false;

    void Update() override;
};

class DontDestroyMainScene : public Component {
public:
    void Awake() override;
};

}  // namespace quib
