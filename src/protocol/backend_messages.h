/// The backend's operations. Each request names its operation and the type of its result; both
/// travel as JSON objects with these member names. docs/server.md describes them for other clients.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib::backend {

using TextMap = std::map<std::string, std::string>;
/// By currency code.
using Balances = std::map<std::string, int64_t>;

inline constexpr const char* kMoney = "GC";
inline constexpr const char* kMultiplier = "MX";
inline constexpr size_t kMaxBodyBytes = 256 << 10;

/// The codes that our server and client give.
struct ErrorCode {
    enum : int {
        InvalidRequest = 1000,
        AccountNotFound = 1001,
        InvalidEmailAddress = 1005,
        EmailAddressNotAvailable = 1006,
        InvalidUsername = 1007,
        InvalidPassword = 1008,
        UsernameNotAvailable = 1009,
        AccountAlreadyLinked = 1011,
        DeviceAlreadyClaimed = 1012,
        InvalidFacebookToken = 1013,
        InvalidGoogleToken = 1026,
        NameNotAvailable = 1058,
        InsufficientFunds = 1059,
        BalanceTooHigh = 1060,
        NotSignedIn = 1074,
        Unreachable = 1123,  ///< No server is set, or it gave no usable answer.
        NewerDataExists = 1133,
        InvalidEmailOrPassword = 1142,
        LimitExceeded = 1146,
        AlreadyFriends = 1183,
        TooManyAttempts = 1199,
        NoContactEmailAddress = 1325,
        MailNotSetUp = 1341,
    };
};

struct Error {
    int64_t code = ErrorCode::InvalidRequest;
    std::string message;
    std::map<std::string, std::vector<std::string>> details;  ///< Complaints by request member.
    // Filled in by the client.
    std::string operation;
    int httpStatus = 0;

    /// The message and the details, for a person to read.
    std::string Report() const;
};

/// The result of an operation that has nothing to tell.
struct Done {};

struct Account {
    std::string username;  ///< Empty until one is chosen.
    std::string displayName;
    int64_t createdAt = 0;       ///< Seconds since 1970.
    int64_t titleCreatedAt = 0;  ///< When the account first played this game.
};

struct Login {
    std::string playerId;
    std::string token;
    int64_t tokenSeconds = 0;  ///< How long the token is good for.
    Account account;
    Balances balances;
};

// Signing in. Only these and SendRecoveryEmail need no token.

struct LoginWithDevice {
    static constexpr const char* kName = "LoginWithDevice";
    using Result = Login;
    std::string deviceId;
    bool createAccount = false;
};

/// The server holds each attempt for the wait that its sender owes after earlier wrong passwords,
/// up to `kMaxSeconds`, and then checks it; so a client waits that long for the answer.
struct LoginWithEmail {
    static constexpr const char* kName = "LoginWithEmail";
    static constexpr int kMaxSeconds = 300;
    using Result = Login;
    std::string email;
    std::string password;
    /// The id that this device signs in with, if any. On a device linked to the account, the
    /// attempt waits only after that device's own wrong passwords, whoever else guesses.
    std::string deviceId;
};

struct LoginWithFacebook {
    static constexpr const char* kName = "LoginWithFacebook";
    using Result = Login;
    std::string accessToken;
    bool createAccount = false;
};

struct LoginWithGoogle {
    static constexpr const char* kName = "LoginWithGoogle";
    using Result = Login;
    std::string serverAuthCode;
};

struct Register {
    static constexpr const char* kName = "Register";
    using Result = Login;
    std::string username;
    std::string email;
    std::string password;
    std::string displayName;
};

// The account.

struct RenewToken {
    static constexpr const char* kName = "RenewToken";
    using Result = Login;
};

struct LinkDevice {
    static constexpr const char* kName = "LinkDevice";
    using Result = Done;
    std::string deviceId;
};

struct LinkFacebook {
    static constexpr const char* kName = "LinkFacebook";
    using Result = Done;
    std::string accessToken;
};

struct UnlinkFacebook {
    static constexpr const char* kName = "UnlinkFacebook";
    using Result = Done;
};

struct LinkGoogle {
    static constexpr const char* kName = "LinkGoogle";
    using Result = Done;
    std::string serverAuthCode;
};

struct AddUsernamePassword {
    static constexpr const char* kName = "AddUsernamePassword";
    using Result = Account;
    std::string username;
    std::string email;
    std::string password;
};

struct SetDisplayName {
    static constexpr const char* kName = "SetDisplayName";
    using Result = Account;
    std::string displayName;
};

struct SetContactEmail {
    static constexpr const char* kName = "SetContactEmail";
    using Result = Done;
    std::string email;
};

struct SendRecoveryEmail {
    static constexpr const char* kName = "SendRecoveryEmail";
    using Result = Done;
    std::string email;
};

// Money.

struct CurrencyChange {
    int64_t balance = 0;        ///< As it is now, also when the request was a repeat.
    int64_t balanceChange = 0;  ///< What the request changed when it was first carried out.
};

/// Carried out once per request id, however often it is sent.
struct ChangeCurrency {
    static constexpr const char* kName = "ChangeCurrency";
    using Result = CurrencyChange;
    std::string currency;
    int64_t amount = 0;  ///< Negative to spend.
    std::string requestId;
};

struct Inventory {
    Balances balances;
};

struct GetInventory {
    static constexpr const char* kName = "GetInventory";
    using Result = Inventory;
};

struct RunScript {
    static constexpr const char* kName = "RunScript";
    using Result = Inventory;
    std::string function;
};

// Stored data.

struct Data {
    TextMap data;
};

struct GetUserData {
    static constexpr const char* kName = "GetUserData";
    using Result = Data;
    std::string playerId;           ///< Empty for one's own. Of others only public keys are given.
    std::vector<std::string> keys;  ///< Empty for all.
};

struct UpdateUserData {
    static constexpr const char* kName = "UpdateUserData";
    using Result = Done;
    TextMap data;
    bool isPublic = false;
    /// With a key here, nothing is written when the number stored under it is above `counter`.
    std::string counterKey;
    int64_t counter = 0;
};

struct GetTitleData {
    static constexpr const char* kName = "GetTitleData";
    using Result = Data;
};

struct WriteTitleEvent {
    static constexpr const char* kName = "WriteTitleEvent";
    using Result = Done;
    std::string name;
    TextMap body;
};

// Friends and rooms.

struct Friend {
    std::string playerId;
    std::string username;
};

struct FriendList {
    std::vector<Friend> friends;
};

struct GetFriends {
    static constexpr const char* kName = "GetFriends";
    using Result = FriendList;
};

struct AddFriend {
    static constexpr const char* kName = "AddFriend";
    using Result = Done;
    std::string username;
};

struct RemoveFriend {
    static constexpr const char* kName = "RemoveFriend";
    using Result = Done;
    std::string playerId;
};

struct RoomToken {
    std::string token;  ///< Admits its player to the relay once.
    int64_t relayPort = 0;
};

struct GetRoomToken {
    static constexpr const char* kName = "GetRoomToken";
    using Result = RoomToken;
};

template <class Message>
std::string ToJson(const Message& message);

/// Gives nothing unless the text is an object whose known members have the right types. Members
/// that are absent keep their defaults.
template <class Message>
std::optional<Message> FromJson(std::string_view text);

}  // namespace quib::backend
