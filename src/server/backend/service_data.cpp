/*
 * Serves a player's money, saved data, events, friends and room tokens. Handlers that write open
 * one Transaction, run their statements on it and commit last, so a Refusal thrown on the way
 * skips the commit; the storing of user data counts on that, since it writes first and measures
 * afterwards. Both handlers that change money go through ApplyOnce, which leaves the commit to
 * them.
 */
#include <algorithm>
#include <limits>

#include "server/backend/checks.h"
#include "server/backend/service.h"
#include "server/tokens.h"

namespace quib::server {

using namespace backend;

namespace {

// Amounts are 64-bit, so with a balance between 0 and this limit the range checks in ApplyOnce
// cannot overflow.
constexpr int64_t kMaxBalance = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxDataKeys = 200;
constexpr int64_t kMaxDataBytes = 1 << 20;
// Counts stored values only; the lengths of the keys are left out.
constexpr int64_t kMaxFriends = 100;
constexpr size_t kMaxEventBytes = 4 << 10;
constexpr int64_t kEventsPerPlayer = 100;  ///< The newest; so nobody can push out another's.
/// Changes of money whose request ids are remembered, the newest. A game repeats only the one
/// change that it has not had answered yet.
constexpr int64_t kChangesPerPlayer = 1000;

/// A change that must never be applied again, such as a reward paid once, is remembered for ever.
CurrencyChange ApplyOnce(Transaction& db, std::string_view player, const ChangeCurrency& change,
                         bool isForever = false) {
    // Read before anything else, because it also proves that the currency exists for this player
    // and is needed for the answer to a repeated request.
    const std::optional<int64_t> balance = db.Number(
        "SELECT amount FROM balances WHERE player = ? AND currency = ?", {player, change.currency});
    if (!balance) throw Refusal(ErrorCode::InvalidRequest, "There is no such currency.");
    const std::vector<Transaction::Row> earlier =
        db.Rows("SELECT amount, currency FROM currency_changes WHERE player = ? AND request_id = ?",
                {player, change.requestId});
    if (!earlier.empty()) {
        // Changes recorded before the currency was kept with them have none.
        const std::string& currency = earlier[0][1];
        if (!currency.empty() && currency != change.currency) {
            throw Refusal(ErrorCode::InvalidRequest,
                          "That request id was used for another currency.");
        }
        // A repeat gets the recorded amount with today's balance, and its own amount is ignored.
        // If a change of +50 took 100 to 150 and 20 was spent since, the repeat returns {130, 50}.
        return {*balance, std::stoll(earlier[0][0])};
    }

    // Compared this way round so that no sum can overflow. With a balance of 30, a change of -30
    // passes and leaves 0, while -31 is refused.
    if (change.amount < -*balance) throw Refusal(ErrorCode::InsufficientFunds, "Not enough money.");
    if (change.amount > kMaxBalance - *balance) {
        throw Refusal(ErrorCode::BalanceTooHigh, "The balance cannot hold that much.");
    }
    // Nothing to apply twice, so nothing to remember.
    if (change.amount == 0) return {*balance, 0};
    db.Run("UPDATE balances SET amount = amount + ? WHERE player = ? AND currency = ?",
           {change.amount, player, change.currency});
    // Numbers run per player from 1, and the deletion below relies on them: once number 1001 is
    // stored, number 1 goes and 2 to 1001 stay. A player with only unnumbered changes has no
    // maximum, so the comparison matches nothing.
    db.Run(
        "INSERT INTO currency_changes (player, request_id, amount, currency, number) VALUES "
        "(?1, ?2, ?3, ?4, CASE WHEN ?5 THEN NULL ELSE (SELECT coalesce(max(number), 0) + 1 "
        "FROM currency_changes WHERE player = ?1) END)",
        {player, change.requestId, change.amount, change.currency, int64_t{isForever}});
    // Those kept for ever have no number, and so are never among the oldest.
    db.Run(
        "DELETE FROM currency_changes WHERE player = ?1 AND number <= "
        "(SELECT max(number) FROM currency_changes WHERE player = ?1) - ?2",
        {player, kChangesPerPlayer});
    return {*balance + change.amount, change.amount};
}

}  // namespace

Balances Service::BalancesOf(Transaction& db, std::string_view player) {
    Balances balances;
    for (const auto& row :
         db.Rows("SELECT currency, amount FROM balances WHERE player = ?", {player})) {
        balances[row[0]] = std::stoll(row[1]);
    }
    return balances;
}

CurrencyChange Service::Handle(const Caller& caller, const ChangeCurrency& request) {
    CheckIdentifier("requestId", request.requestId);
    Transaction db(database);
    const CurrencyChange change = ApplyOnce(db, caller.player, request);
    db.Commit();
    return change;
}

Inventory Service::Handle(const Caller& caller, const GetInventory&) {
    Transaction db(database);
    return {BalancesOf(db, caller.player)};
}

Inventory Service::Handle(const Caller& caller, const RunScript& request) {
    // The script's name doubles as the request id below, which is what limits the reward to one
    // payment per player.
    if (request.function != "createAccountReward") {
        throw Refusal(ErrorCode::InvalidRequest, "There is no such script.");
    }
    Transaction db(database);
    // The returned change is dropped because the reply lists whole balances. A reward set to 0
    // records nothing, so a player who asked then can still be paid once it is raised.
    ApplyOnce(db, caller.player, {kMoney, files.Settings().accountReward, request.function},
              /*isForever=*/true);
    db.Commit();
    return {BalancesOf(db, caller.player)};
}

Data Service::Handle(const Caller& caller, const GetUserData& request) {
    const std::string& owner = request.playerId.empty() ? caller.player : request.playerId;
    // The caller's id is bound a second time so that private rows match only when the owner is the
    // caller; for anyone else just the public rows come back.
    std::vector<Transaction::Row> rows = Transaction(database).Rows(
        "SELECT key, value FROM user_data WHERE player = ? AND (is_public OR player = ?)",
        {owner, caller.player});
    Data result;
    for (Transaction::Row& row : rows) {
        // No keys means every visible key. A requested key that is missing or private is left out
        // of the answer without an error.
        if (request.keys.empty() || std::ranges::count(request.keys, row[0]) > 0) {
            result.data[row[0]] = std::move(row[1]);
        }
    }
    return result;
}

Done Service::Handle(const Caller& caller, const UpdateUserData& request) {
    const Refusal tooMuch(ErrorCode::LimitExceeded, "That is more data than an account may hold.");
    if (std::ssize(request.data) > kMaxDataKeys) throw tooMuch;

    Transaction db(database);
    // Keeps an older save from overwriting a newer one. With 7 stored, a counter of 6 is refused
    // while 7 and 8 pass, and a player without that key passes too. The stored counter moves only
    // if the request's data includes that key.
    if (db.Text(
            "SELECT 1 FROM user_data WHERE player = ? AND key = ? AND CAST(value AS INTEGER) > ?",
            {caller.player, request.counterKey, request.counter})) {
        throw Refusal(ErrorCode::NewerDataExists, "The stored data is newer.");
    }
    for (const auto& [key, value] : request.data) {
        CheckIdentifier("A key", key);
        // The values follow the table's column order. Visibility is rewritten along with each
        // value sent, and keys not in the request stay as they are.
        db.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)",
               {caller.player, key, int64_t{request.isPublic}, value});
    }
    // Measured after the writes, because only then are replaced and new values merged into the
    // real total. The cast to BLOB makes length count bytes instead of characters.
    if (db.Number("SELECT count(*) > ? OR total(length(CAST(value AS BLOB))) > ? FROM user_data "
                  "WHERE player = ?",
                  {kMaxDataKeys, kMaxDataBytes, caller.player}) == 1) {
        throw tooMuch;
    }
    db.Commit();
    return {};
}

Data Service::Handle(const Caller&, const GetTitleData&) {
    return {files.TitleData()};
}

Done Service::Handle(const Caller& caller, const WriteTitleEvent& request) {
    CheckIdentifier("name", request.name);
    const std::string event = ToJson(request);
    if (event.size() > kMaxEventBytes)
        throw Refusal(ErrorCode::LimitExceeded, "The event is too long.");

    Transaction db(database);
    db.Run("INSERT INTO title_events VALUES (NULL, ?, ?, ?)", {caller.player, now(), event});
    // Skipping the 100 newest lands on the 101st, which is deleted with everything older. With 100
    // events or fewer the subquery yields NULL and nothing is deleted.
    db.Run(
        "DELETE FROM title_events WHERE player = ?1 AND id <= (SELECT id FROM title_events "
        "WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {caller.player, kEventsPerPlayer});
    db.Commit();
    return {};
}

FriendList Service::Handle(const Caller& caller, const GetFriends&) {
    // Friendship is one-way: this reads the caller's own rows, and adding a friend writes no row
    // for the other player.
    const std::vector<Transaction::Row> rows = Transaction(database).Rows(
        "SELECT id, username FROM friends JOIN players ON id = friend WHERE player = ? "
        "ORDER BY username",
        {caller.player});
    FriendList list;
    for (const Transaction::Row& row : rows) list.friends.push_back({row[0], row[1]});
    return list;
}

Done Service::Handle(const Caller& caller, const AddFriend& request) {
    Transaction db(database);
    const std::optional<std::string> other =
        db.Text("SELECT id FROM players WHERE username = ?", {request.username});
    if (!other) throw Refusal(ErrorCode::AccountNotFound, "No player has that user name.");
    if (other == caller.player) throw Refusal(ErrorCode::InvalidRequest, "That is your own name.");
    if (db.Number("SELECT count(*) FROM friends WHERE player = ?", {caller.player}) >=
        kMaxFriends) {
        throw Refusal(ErrorCode::LimitExceeded, "Your friend list is full.");
    }
    // Zero changed rows means that the pair was already stored. The limit is checked first, so a
    // full list is reported as full even when the name is already on it.
    if (db.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {caller.player, *other}) == 0) {
        throw Refusal(ErrorCode::AlreadyFriends, "You are friends already.");
    }
    db.Commit();
    return {};
}

Done Service::Handle(const Caller& caller, const RemoveFriend& request) {
    Transaction db(database);
    // Removing someone who is not on the list deletes nothing and still succeeds.
    db.Run("DELETE FROM friends WHERE player = ? AND friend = ?",
           {caller.player, request.playerId});
    db.Commit();
    return {};
}

RoomToken Service::Handle(const Caller& caller, const GetRoomToken&) {
    Transaction db(database);
    // The token is issued through this transaction, so it must be committed before the caller
    // receives it. A password reset revokes it along with the player's other tokens.
    RoomToken token{kRoomToken.Issue(db, caller.player, now()), relayPort};
    db.Commit();
    return token;
}

}  // namespace quib::server
