/// settings.json in the player's config folder: how to reach the outside services.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/server_address.h"

namespace quib {

struct ClientSettings {
    std::optional<ServerAddress> server;  ///< None: the game is played without an account.
    /// Of the made-up e-mail address of an account that has only a user name.
    std::string placeholderDomain = "players.quib.invalid";

    /// What is damaged is reported and keeps its default.
    static ClientSettings Load();
    /// Keeps the address for this and later runs; "none" forgets it. Throws for a bad one.
    static void StoreServer(std::string_view address);
};

}  // namespace quib
