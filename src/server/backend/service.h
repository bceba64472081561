/// The backend: accounts, money, saved data and friends, as operations from JSON text to JSON text.
/// It knows nothing of HTTP. Any number of threads may call it; each operation's changes are one
/// transaction, and are on the disk before it answers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "protocol/backend_messages.h"
#include "protocol/server_address.h"
#include "server/backend/throttle.h"
#include "server/database.h"
#include "server/operator_files.h"

namespace quib::server {

class Service {
public:
    struct Request {
        std::string_view operation;
        std::string_view body;
        std::string_view token;
        std::string peer;  ///< Who sent it: its network address, or that of its IPv6 network.
    };
    struct Answer {
        int httpStatus;
        std::string body;
    };

    ServerAddress address;  ///< Where players reach this server; recovery links lead there.
    int relayPort = 0;
    /// Seconds since 1970.
    std::function<int64_t()> now = [] { return std::time(nullptr); };
    /// Milliseconds on a clock that never goes back, for the waits between password attempts.
    std::function<int64_t()> nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    /// Holds the calling request for so many milliseconds; false when the server stops meanwhile.
    std::function<bool(int64_t)> sleep = [this](int64_t ms) { return Hold(ms); };

    Service(Database& database, const OperatorFiles& files);

    Answer Serve(const Request& request);
    /// Uses up the token of a recovery link. Throws a Refusal for a bad token or password.
    void ResetPassword(std::string_view token, std::string_view password);
    /// Uses up a room token, and gives the name under which its player appears in rooms.
    std::optional<std::string> AdmitToRelay(std::string_view playerId, std::string_view token);
    /// The players whom a player has on his friend list and who have him on theirs.
    std::set<std::string> FriendsOf(std::string_view playerId);
    /// Ends every hold at once and refuses what was held, for the server is stopping.
    void EndHolds();

private:
    static constexpr int64_t kLongestWaitMs = backend::LoginWithEmail::kMaxSeconds * 1000;

    struct Caller {
        std::string player;  ///< Empty in the operations that are open to all.
        std::string peer;
        std::string_view token;
    };
    struct Operation {
        bool needsToken;
        std::function<std::string(const Caller&, std::string_view body)> run;
    };

    template <class... Requests>
    void Offer(bool needsToken);
    bool Hold(int64_t ms);
    std::string Authenticate(std::string_view token);

    // service_accounts.cpp
    backend::Login Handle(const Caller&, const backend::LoginWithDevice&);
    backend::Login Handle(const Caller&, const backend::LoginWithEmail&);
    backend::Login Handle(const Caller&, const backend::LoginWithFacebook&);
    backend::Login Handle(const Caller&, const backend::LoginWithGoogle&);
    backend::Login Handle(const Caller&, const backend::Register&);
    backend::Login Handle(const Caller&, const backend::RenewToken&);
    backend::Done Handle(const Caller&, const backend::LinkDevice&);
    backend::Done Handle(const Caller&, const backend::LinkFacebook&);
    backend::Done Handle(const Caller&, const backend::UnlinkFacebook&);
    backend::Done Handle(const Caller&, const backend::LinkGoogle&);
    backend::Account Handle(const Caller&, const backend::AddUsernamePassword&);
    backend::Account Handle(const Caller&, const backend::SetDisplayName&);
    backend::Done Handle(const Caller&, const backend::SetContactEmail&);
    backend::Done Handle(const Caller&, const backend::SendRecoveryEmail&);
    std::string CreatePlayer(Transaction& db);
    /// Refuses when the sender has made too many accounts of late, and then spends none of the
    /// allowance of new passwords either.
    void CountNewAccount(const Caller& caller, bool withPassword);
    /// Each answer about an e-mail address says whether it has an account.
    void CountEmailCheck(const Caller& caller);
    /// Whether the device id is one that the account with this e-mail address has linked. The id
    /// is the device's secret, which only the game on that device knows.
    bool IsLinkedDevice(std::string_view deviceId, std::string_view email);
    backend::Login SignInAndCommit(Transaction& db, const std::string& player);

    // service_data.cpp
    backend::CurrencyChange Handle(const Caller&, const backend::ChangeCurrency&);
    backend::Inventory Handle(const Caller&, const backend::GetInventory&);
    backend::Inventory Handle(const Caller&, const backend::RunScript&);
    backend::Data Handle(const Caller&, const backend::GetUserData&);
    backend::Done Handle(const Caller&, const backend::UpdateUserData&);
    backend::Data Handle(const Caller&, const backend::GetTitleData&);
    backend::Done Handle(const Caller&, const backend::WriteTitleEvent&);
    backend::FriendList Handle(const Caller&, const backend::GetFriends&);
    backend::Done Handle(const Caller&, const backend::AddFriend&);
    backend::Done Handle(const Caller&, const backend::RemoveFriend&);
    backend::RoomToken Handle(const Caller&, const backend::GetRoomToken&);
    static backend::Balances BalancesOf(Transaction& db, std::string_view player);

    Database& database;
    const OperatorFiles& files;
    std::mutex holdMutex;
    std::condition_variable holdsEnded;
    bool areHoldsEnded = false;  ///< The server is stopping, and holds no log-in any longer.
    std::map<std::string, Operation, std::less<>> operations;
    // By sender, for what no token covers, so that a stranger's attempts cost nobody else
    // anything. They are sized so that a household behind one address never meets them.
    Backoff attemptsByPeer{100, kLongestWaitMs};  ///< Wrong passwords over all accounts.
    Backoff passwordsByPeerAndAccount{5, kLongestWaitMs};
    /// A device's own attempts on an account it is linked to, which no stranger can delay.
    Backoff passwordsByDeviceAndAccount{5, kLongestWaitMs};
    Throttle accountsByPeerHourly;
    Throttle accountsByPeerDaily;
    Throttle passwordsByPeer;  ///< Registrations, each of which costs a hash.
    Throttle emailChecksByPeer;
    // By account, for what a signed-in player does.
    Throttle namesByAccount{10, 3600};  ///< Requests for a user name and password.
    /// Recovery mails, whoever asks. The link in the last one stays good for an hour, so a request
    /// within this time is answered without another mail.
    Throttle mailsByAccount{1, 15 * 60};
};

}  // namespace quib::server
