/*
 * Takes an operation's name, JSON body and token through to an answer. The constructor fills a
 * table from names to handlers, and Serve looks the name up, authenticates where the entry asks
 * for it, runs the handler and turns exceptions into error answers. Nothing adds to the table
 * later, so threads can read it without a lock; the mutex here guards only the flag that ends
 * holds.
 */
#include "server/backend/service.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "server/backend/checks.h"
#include "server/tokens.h"

namespace quib::server {

using namespace backend;

namespace {

// Brings a configured 64-bit number into int: -5 becomes 0, and anything too large becomes the
// largest int instead of wrapping.
int LimitOf(int64_t configured) {
    return static_cast<int>(std::clamp<int64_t>(configured, 0, std::numeric_limits<int>::max()));
}

int HttpStatusOf(int code) {
    switch (code) {
        case ErrorCode::NotSignedIn: return 401;
        case ErrorCode::TooManyAttempts: return 429;
        default: return 400;
    }
}

}  // namespace

// Makes one table entry for each request type. The entry parses the body as that type, and
// overload resolution then picks the Handle that takes it, so a new operation needs a Handle
// overload and a place in one of the constructor's two lists.
template <class... Requests>
void Service::Offer(bool needsToken) {
    const auto offer = [&]<class Message>(std::type_identity<Message>) {
        const auto run = [this](const Caller& caller, std::string_view body) {
            const std::optional<Message> message = FromJson<Message>(body);
            if (!message) throw Refusal(ErrorCode::InvalidRequest, "The request is malformed.");
            return ToJson<typename Message::Result>(Handle(caller, *message));
        };
        // Assigning by name means that a second type with the same kName would replace the first.
        operations[Message::kName] = {needsToken, run};
    };
    (offer(std::type_identity<Requests>()), ...);
}

// The limits are read once, here; later changes to the settings do not reach these throttles.
Service::Service(Database& database, const OperatorFiles& files)
    : database(database),
      files(files),
      accountsByPeerHourly(LimitOf(files.Settings().limitsPerAddress.newAccountsPerHour), 3600),
      accountsByPeerDaily(LimitOf(files.Settings().limitsPerAddress.newAccountsPerDay), 24 * 3600),
      passwordsByPeer(LimitOf(files.Settings().limitsPerAddress.newPasswordsPerHour), 3600),
      emailChecksByPeer(LimitOf(files.Settings().limitsPerAddress.emailChecksPerHour), 3600) {
    Offer<LoginWithDevice, LoginWithEmail, LoginWithFacebook, LoginWithGoogle, Register,
          SendRecoveryEmail>(/*needsToken=*/false);
    // Handlers in this list can rely on `caller.player` being set; in the list above it is empty.
    Offer<RenewToken, LinkDevice, LinkFacebook, UnlinkFacebook, LinkGoogle, AddUsernamePassword,
          SetDisplayName, SetContactEmail, ChangeCurrency, GetInventory, RunScript, GetUserData,
          UpdateUserData, GetTitleData, WriteTitleEvent, GetFriends, AddFriend, RemoveFriend,
          GetRoomToken>(/*needsToken=*/true);
}

Service::Answer Service::Serve(const Request& request) {
    const auto found = operations.find(request.operation);
    if (found == operations.end()) {
        return {404, ToJson(Error{ErrorCode::InvalidRequest, "There is no such operation."})};
    }
    const auto& [name, operation] = *found;
    try {
        // Authentication is inside the try, so that its Refusal becomes a 401 answer like any
        // other refusal.
        const Caller caller{operation.needsToken ? Authenticate(request.token) : "", request.peer,
                            request.token};
        return {200, operation.run(caller, request.body)};
    } catch (const Refusal& refusal) {
        return {HttpStatusOf(refusal.code), ToJson(Error{refusal.code, refusal.what()})};
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a general sentence.
        fmt::print(stderr, "{} failed: {}\n", name, error.what());
        return {500, ToJson(Error{ErrorCode::Unreachable, "The server has a problem."})};
    }
}

// True when the full time has passed. Waiting releases the mutex, so many requests can be held at
// once, and after EndHolds a new hold returns false immediately.
bool Service::Hold(int64_t ms) {
    std::unique_lock lock(holdMutex);
    return !holdsEnded.wait_for(lock, std::chrono::milliseconds(ms),
                                [this] { return areHoldsEnded; });
}

void Service::EndHolds() {
    {
        const std::scoped_lock lock(holdMutex);
        // Set under the mutex, so that it cannot slip in between a waiter's look at the flag and
        // its falling asleep, which would lose the wake-up.
        areHoldsEnded = true;
    }
    holdsEnded.notify_all();
}

std::string Service::Authenticate(std::string_view token) {
    Transaction db(database);
    const std::optional<std::string> player = kSignInToken.PlayerOf(db, token, now());
    if (!player) throw Refusal(ErrorCode::NotSignedIn, "Please sign in.");
    return *player;
}

std::optional<std::string> Service::AdmitToRelay(std::string_view playerId,
                                                 std::string_view token) {
    Transaction db(database);
    // Unless the token belongs to the very player who is named, this returns before the commit.
    if (kRoomToken.Redeem(db, token, now()) != playerId) return std::nullopt;
    // A player without a user name appears under his id.
    std::optional<std::string> name =
        db.Text("SELECT coalesce(username, id) FROM players WHERE id = ?", {playerId});
    db.Commit();
    return name;
}

// Joins the table with itself to keep only mutual entries: if A lists B and C, but only B lists A,
// the result for A is B.
std::set<std::string> Service::FriendsOf(std::string_view playerId) {
    std::set<std::string> friends;
    // Adding someone needs no consent, so a list of one's own says nothing about the others.
    for (Transaction::Row& row : Transaction(database).Rows(
             "SELECT mine.friend FROM friends mine JOIN friends theirs ON theirs.player = "
             "mine.friend AND theirs.friend = mine.player WHERE mine.player = ?",
             {playerId})) {
        friends.insert(std::move(row[0]));
    }
    return friends;
}

}  // namespace quib::server
