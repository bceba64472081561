/// The beginnings of a sign-in with Game Center. There is no client for it to ask, so a log-in
/// ends as one with a silent provider does.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quib {

class GameCenterLogin : public Component {
public:
    void LoginWithGameCenter();
    void LinkGameCenterAccount();

    static void SetGameCenterStatus(bool enabled);
    /// Game Center gives the same id to all players whom it will not name. Such a player gets a
    /// random one instead, which the device keeps.
    static std::string GetGameCenterUniqueIdentifier(const std::string& id);
};

}  // namespace quib
