/*
 * Converts the backend's messages to JSON text and back. The macros at the end generate the member
 * conversions for a type and instantiate both templates for it, which lets the template bodies
 * stay out of the header. Reading goes through IsPlausible while the text is being parsed, and any
 * failure on the way comes out as an empty result.
 */
#include "protocol/backend_messages.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quib::backend {
namespace {

using nlohmann::json;

/// Stops at what no message holds: deep nesting, fractions, which have no safe conversion, and
/// whole numbers beyond the signed 64-bit range, which would wrap round into other numbers.
bool IsPlausible(int depth, json::parse_event_t, const json& value) {
    constexpr int kMaxDepth = 6;
    // 9223372036854775807 still passes, and one more is refused. Whole numbers too large for 64
    // bits are parsed as floating point, so the test for fractions catches them, as it does 2.0.
    const bool isTooLarge = value.is_number_unsigned() &&
                            value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()};
    if (depth > kMaxDepth || value.is_number_float() || isTooLarge) {
        // Returning false would merely drop this value and parse on; throwing ends the parse, and
        // FromJson catches it.
        throw std::invalid_argument("not a message");
    }
    return true;
}

}  // namespace

std::string Error::Report() const {
    std::string report = message;
    for (const auto& [member, complaints] : details) {
        // Two complaints about "email" come out on one line, as in "email: is too long has no
        // domain".
        report += fmt::format("\n{}: {}", member, fmt::join(complaints, " "));
    }
    return report;
}

template <class Message>
std::string ToJson(const Message& message) {
    if constexpr (std::is_empty_v<Message>) {
        return "{}";
    } else {
        // Invalid UTF-8 in a string is written as the replacement character, where the default
        // handler would throw.
        return json(message).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

template <class Message>
std::optional<Message> FromJson(std::string_view text) {
    try {
        const json object = json::parse(text, IsPlausible);
        if (!object.is_object()) return std::nullopt;
        Message message;
        // A type without members has no conversion to call, so any object will do for it.
        if constexpr (!std::is_empty_v<Message>) object.get_to(message);
        return message;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Macros, because only they can turn a member's name into text.
#define EMPTY_MESSAGE(Type)                   \
    template std::string ToJson(const Type&); \
    template std::optional<Type> FromJson(std::string_view)
// The member names given here are the names in the JSON, so renaming a member changes the
// protocol. A new message needs its line below, or its calls will not link.
#define MESSAGE(Type, ...)                                             \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__) \
    EMPTY_MESSAGE(Type)

// The operation and httpStatus are left out, so they neither travel nor can be set by the sender.
MESSAGE(Error, code, message, details);
EMPTY_MESSAGE(Done);
MESSAGE(Account, username, displayName, createdAt, titleCreatedAt);
// Needs the conversions of Account, so it has to come after them, as FriendList does after Friend.
MESSAGE(Login, playerId, token, tokenSeconds, account, balances);
MESSAGE(LoginWithDevice, deviceId, createAccount);
MESSAGE(LoginWithEmail, email, password, deviceId);
MESSAGE(LoginWithFacebook, accessToken, createAccount);
MESSAGE(LoginWithGoogle, serverAuthCode);
MESSAGE(Register, username, email, password, displayName);
EMPTY_MESSAGE(RenewToken);
MESSAGE(LinkDevice, deviceId);
MESSAGE(LinkFacebook, accessToken);
EMPTY_MESSAGE(UnlinkFacebook);
MESSAGE(LinkGoogle, serverAuthCode);
MESSAGE(AddUsernamePassword, username, email, password);
MESSAGE(SetDisplayName, displayName);
MESSAGE(SetContactEmail, email);
MESSAGE(SendRecoveryEmail, email);
MESSAGE(CurrencyChange, balance, balanceChange);
MESSAGE(ChangeCurrency, currency, amount, requestId);
MESSAGE(Inventory, balances);
EMPTY_MESSAGE(GetInventory);
MESSAGE(RunScript, function);
MESSAGE(Data, data);
MESSAGE(GetUserData, playerId, keys);
MESSAGE(UpdateUserData, data, isPublic, counterKey, counter);
EMPTY_MESSAGE(GetTitleData);
MESSAGE(WriteTitleEvent, name, body);
MESSAGE(Friend, playerId, username);
MESSAGE(FriendList, friends);
EMPTY_MESSAGE(GetFriends);
MESSAGE(AddFriend, username);
MESSAGE(RemoveFriend, playerId);
MESSAGE(RoomToken, token, relayPort);
EMPTY_MESSAGE(GetRoomToken);

}  // namespace quib::backend
