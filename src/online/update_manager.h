/// The remote settings in force.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

struct RealtimePatch {
    bool isStoreLive = false;
};

class UpdateManager : public Singleton<UpdateManager> {
public:
    RealtimePatch realtimePatch;

    static bool GetIsStoreLive() { return Instance() && Instance()->realtimePatch.isStoreLive; }
};

}  // namespace quib
