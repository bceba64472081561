/*
 * Issues, finds, uses up and revokes the tokens of one purpose. The table holds a token's digest
 * and not its text, so what Issue returns cannot be read back later, and a lookup digests what it
 * is given first.
 */
#include "server/tokens.h"

#include "server/secrets.h"

namespace quib::server {

std::string TokenPurpose::Issue(Transaction& db, std::string_view player, int64_t now) const {
    constexpr int64_t kKeptPerPlayer = 16;
    std::string token = RandomHex(32);
    db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {Digest(token), name, player, now + seconds});
    // Skips the newest 16 and, with LIMIT -1, deletes all the rest, so a 17th token ends the
    // player's oldest one of this purpose.
    db.Run(
        "DELETE FROM tokens WHERE rowid IN (SELECT rowid FROM tokens WHERE player = ? AND "
        "purpose = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {player, name, kKeptPerPlayer});
    return token;
}

std::optional<std::string> TokenPurpose::PlayerOf(Transaction& db, std::string_view token,
                                                  int64_t now) const {
    // A token issued at 1000 for 600 seconds works at 1599 but no longer at 1600.
    return db.Text("SELECT player FROM tokens WHERE digest = ? AND purpose = ? AND expires_at > ?",
                   {Digest(token), name, now});
}

std::optional<std::string> TokenPurpose::Redeem(Transaction& db, std::string_view token,
                                                int64_t now) const {
    std::optional<std::string> player = PlayerOf(db, token, now);
    if (player) db.Run("DELETE FROM tokens WHERE digest = ?", {Digest(token)});
    return player;
}

void TokenPurpose::RevokeAll(Transaction& db, std::string_view player) const {
    db.Run("DELETE FROM tokens WHERE player = ? AND purpose = ?", {player, name});
}

}  // namespace quib::server
