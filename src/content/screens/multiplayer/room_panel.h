#pragma once

#include "content/scenes/main_scene.h"
#include "content/ui/kit/slot.h"

namespace quib {

class MultiplayerJoinRoom;

/// The card for hosting and joining goes in `parent`, and the players of a room in `roomSlot`.
MultiplayerJoinRoom& AddRoomPanel(MainScene& main, Node& parent, const Slot& roomSlot);

}  // namespace quib
