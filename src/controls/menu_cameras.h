/// The camera rig of the garage. Its node stands where the truck is shown.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class MenuCameras : public Singleton<MenuCameras> {};

}  // namespace quib
