/// The backend: accounts, money, saved data and friends, as operations from JSON text to JSON text.
/// It knows nothing of HTTP. Any number of threads may call it; each operation's changes are one
/// transaction, and are on the disk before it answers.
#pragma once

#include <ctime>
#include <functional>
#include <map>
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
        std::string peer;  ///< The network address that it came from.
    };
    struct Answer {
        int httpStatus;
        std::string body;
    };

    ServerAddress address;  ///< Where players reach this server; recovery links lead there.
    int relayPort = 0;
    /// Seconds since 1970.
    std::function<int64_t()> now = [] { return std::time(nullptr); };

    Service(Database& database, const OperatorFiles& files);

    Answer Serve(const Request& request);
    /// Uses up the token of a recovery link. Throws a Refusal for a bad token or password.
    void ResetPassword(std::string_view token, std::string_view password);
    /// Uses up a room token, and gives the name under which its player appears in rooms.
    std::optional<std::string> AdmitToRelay(std::string_view playerId, std::string_view token);
    /// The ids on a player's friend list.
    std::set<std::string> FriendsOf(std::string_view playerId);

private:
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
    /// Refuses when the sender has made too many accounts of late.
    void CountNewAccount(const Caller& caller);
    void CountNewPassword(const Caller& caller);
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
    std::map<std::string, Operation, std::less<>> operations;
    // By sender, so that a stranger's attempts cost nobody else anything.
    Backoff attemptsByPeer{30, 300};  ///< Wrong passwords and recovery mails.
    Backoff passwordsByPeerAndAccount{5, 300};
    Throttle accountsByPeerHourly;
    Throttle accountsByPeerDaily;
    Throttle passwordsByPeer;  ///< New passwords, each of which costs a hash.
    Throttle mailsByAccount{3, 3600};
};

}  // namespace quib::server
