/*
 * Checks the backend's rules for accounts, tokens, money, limits, shared data and malformed input
 * by calling the service directly, with no network between. Requests go in as JSON with a token
 * and a sender's address, and the fixture turns the answers into results or error codes. The
 * service reads its clock from the fixture, and a wait only moves that clock on, so that hours
 * pass at once. Tests change the clock or the sender's address between requests to play other
 * moments and other people.
 */
#include "server/backend/service.h"

#include <tuple>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/random.h"
#include "server/backend/checks.h"
#include "server/tokens.h"

namespace quib::server {
namespace {

using namespace backend;
using testing::IsEmpty;

// The members are built in the order in which they are declared and destroyed in reverse, so that
// the service goes before the database and the folder that it works on.
class BackendService : public testing::Test {
protected:
    BackendService() {
        service.now = [this] { return now; };
        service.nowMs = [this] { return now * 1000; };
        // Instead of waiting, notes the milliseconds and moves the clock on by whole seconds,
        // rounded up: 1 ms and 1,000 ms both become 1 s. Rounding down would leave the clock short
        // of the end of a wait.
        service.sleep = [this](int64_t ms) {
            held += ms;
            now += (ms + 999) / 1000;
            return true;
        };
    }

    template <class Request>
    Service::Answer Serve(const Login& as, const Request& request) {
        // A default Login has an empty token, so `{}` as the first argument of the helpers means
        // somebody who is not signed in.
        return service.Serve({Request::kName, ToJson(request), as.token, peer});
    }
    // Takes the body as text, for numbers that the fields of a request cannot hold.
    int64_t CodeOfBody(const Login& as, const char* operation, std::string_view body) {
        const Service::Answer answer = service.Serve({operation, body, as.token, peer});
        return answer.httpStatus == 200 ? 0 : FromJson<Error>(answer.body).value().code;
    }
    template <class Request>
    Request::Result Ask(const Login& as, const Request& request) {
        const Service::Answer answer = Serve(as, request);
        EXPECT_EQ(answer.httpStatus, 200) << answer.body;
        return FromJson<typename Request::Result>(answer.body).value();
    }
    /// 0 for a success.
    template <class Request>
    int64_t CodeOf(const Login& as, const Request& request) {
        const Service::Answer answer = Serve(as, request);
        return answer.httpStatus == 200 ? 0 : FromJson<Error>(answer.body).value().code;
    }
    static std::string Device(char letter) { return std::string(32, letter); }
    // The flag asks for an account to be made if the device is unknown; without it, such a sign-in
    // is refused.
    Login NewPlayer(char letter) { return Ask({}, LoginWithDevice{Device(letter), true}); }
    Login Ann() { return Ask({}, Register{"Ann", "ann@example.org", "hunter22"}); }

    TemporaryFolder folder;
    OperatorFiles files{folder.Path()};
    Database database{folder.Path() / "server.db"};
    Service service{database, files};
    int64_t now = 1'000'000;
    int64_t held = 0;                ///< How long requests have been held, ms.
    std::string peer = "192.0.2.1";  ///< Where the requests come from.
};

TEST_F(BackendService, AnAccountFollowsItsPlayerToASecondDeviceAndKeepsNoSecretInTheClear) {
    EXPECT_EQ(CodeOf({}, LoginWithDevice{Device('a')}), ErrorCode::AccountNotFound);
    const Login first = NewPlayer('a');
    EXPECT_EQ(first.balances, (Balances{{"GC", 20'000}, {"MX", 100}}));
    Ask(first, AddUsernamePassword{"Ann", "ann@example.org", "hunter22"});

    const Login second = Ask({}, LoginWithEmail{"ANN@example.org", "hunter22"});
    Ask(second, LinkDevice{Device('b')});
    for (const char letter : {'a', 'b'}) {
        EXPECT_EQ(Ask({}, LoginWithDevice{Device(letter)}).playerId, first.playerId);
    }
    EXPECT_EQ(CodeOf(NewPlayer('c'), LinkDevice{Device('b')}), ErrorCode::DeviceAlreadyClaimed);

    // SQLite puts committed pages in the write-ahead log first, so the new rows are looked for
    // there. Finding the Argon2id hash shows that the log does hold the account; otherwise the
    // searches below would pass on an empty file as well.
    const std::string stored = Files::Read(folder.Path() / "server.db-wal").value();
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {std::string("hunter22"), first.token, Device('a')}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

TEST_F(BackendService, SigningUpSaysWhatIsWrong) {
    const Login ann = Ann();
    const Login bob = NewPlayer('b');
    // A refusal leaves the player without a username, so one player serves for every case. The
    // last two differ from Ann's name and address only in the case of letters, and still count as
    // taken.
    const std::pair<AddUsernamePassword, int> cases[] = {
        {{"b", "bob@example.org", "secret"}, ErrorCode::InvalidUsername},
        {{"b'); --", "bob@example.org", "secret"}, ErrorCode::InvalidUsername},
        {{"Bob", "bob@example.org\r\nBcc: x", "secret"}, ErrorCode::InvalidEmailAddress},
        {{"Bob", "bob@example.org", "short"}, ErrorCode::InvalidPassword},
        {{"aNN", "bob@example.org", "secret"}, ErrorCode::UsernameNotAvailable},
        {{"Bob", "Ann@example.org", "secret"}, ErrorCode::EmailAddressNotAvailable},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(CodeOf(bob, request), code) << ToJson(request);
    EXPECT_EQ(CodeOf(ann, AddUsernamePassword{"Eve", "eve@example.org", "secret"}),
              ErrorCode::AccountAlreadyLinked);
    EXPECT_EQ(CodeOf({}, SendRecoveryEmail{"ann@example.org"}), ErrorCode::MailNotSetUp);
    EXPECT_EQ(CodeOf({}, LoginWithFacebook{"token", true}), ErrorCode::InvalidFacebookToken);
}

TEST_F(BackendService, AStrangersGuessesSlowTheStrangerAloneAndNeverLockAnyoneOut) {
    Ann();
    const LoginWithEmail guess{"ann@example.org", "guess"}, right{"Ann@example.org", "hunter22"};
    const auto heldFor = [&](const LoginWithEmail& attempt, int code) {
        held = 0;
        EXPECT_EQ(CodeOf({}, attempt), code);
        return held;
    };
    peer = "203.0.113.9";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(heldFor(guess, ErrorCode::InvalidEmailOrPassword), 0);

    // He keeps at it, as fast as he is answered; his waits double up to five minutes.
    std::vector<int64_t> waits;
    // The waits are 1, 2, 4 and so on to 256 seconds for the first nine guesses; the tenth would
    // be 512 and is cut to 300. The owner's success in between does not start the stranger's waits
    // afresh.
    for (int guesses = 0; guesses < 16; ++guesses) {
        waits.push_back(heldFor(guess, ErrorCode::InvalidEmailOrPassword));
        peer = "192.0.2.1";
        ASSERT_EQ(heldFor(right, 0), 0) << "the owner, elsewhere";
        peer = "203.0.113.9";
    }
    EXPECT_EQ(std::vector(waits.begin(), waits.begin() + 4),
              (std::vector<int64_t>{1000, 2000, 4000, 8000}));
    EXPECT_EQ(waits.back(), 300'000);
    // On the stranger's network, right after a guess of his, the owner is held as long as he is
    // and then let in.
    EXPECT_EQ(heldFor(guess, ErrorCode::InvalidEmailOrPassword), 300'000);
    EXPECT_EQ(heldFor(right, 0), 300'000);
}

// Only a device that the account has linked has a lane of its own: the stranger's own device, or
// an id he makes up, leaves him waiting for his turns.
TEST_F(BackendService, TheOwnersDeviceWaitsOnlyForItsOwnWrongPasswords) {
    Ask(NewPlayer('a'), AddUsernamePassword{"Ann", "ann@example.org", "hunter22"});
    NewPlayer('e');
    peer = "203.0.113.9";
    // Six free guesses and ten that wait, the last for the full 300 seconds, bring this address to
    // the longest wait before the cases begin.
    for (int i = 0; i < 16; ++i) CodeOf({}, LoginWithEmail{"ann@example.org", "guess"});

    const std::tuple<LoginWithEmail, int64_t, int64_t> cases[] = {
        {{"ann@example.org", "guess", Device('e')}, ErrorCode::InvalidEmailOrPassword, 300'000},
        {{"ann@example.org", "guess", Device('z')}, ErrorCode::InvalidEmailOrPassword, 300'000},
        {{"ann@example.org", "guess", Device('a')}, ErrorCode::InvalidEmailOrPassword, 0},
        {{"ann@example.org", "hunter22", Device('a')}, 0, 0},
    };
    for (const auto& [attempt, code, wait] : cases) {
        held = 0;
        EXPECT_EQ(CodeOf({}, attempt), code) << attempt.password << " " << attempt.deviceId;
        EXPECT_EQ(held, wait) << attempt.password << " " << attempt.deviceId;
    }
}

TEST_F(BackendService, TokensExpireAndServeOnlyTheirPurposeAndPlayer) {
    const Login player = NewPlayer('a');
    const std::string roomToken = Ask(player, GetRoomToken{}).token;
    // A token is good for one purpose and one player: the room token opens no account, the sign-in
    // token no relay, and a room token serves nobody but its owner.
    EXPECT_EQ(CodeOf({.token = roomToken}, GetInventory{}), ErrorCode::NotSignedIn);
    EXPECT_FALSE(service.AdmitToRelay(player.playerId, player.token));
    EXPECT_FALSE(service.AdmitToRelay(NewPlayer('b').playerId, roomToken));

    // One second before the sign-in runs out, the shorter-lived room token is already refused, but
    // the sign-in can still be renewed. Renewing ends the old token at once, even with a second
    // left.
    now += player.tokenSeconds - 1;
    EXPECT_FALSE(service.AdmitToRelay(player.playerId, roomToken));
    const Login renewed = Ask(player, RenewToken{});
    EXPECT_EQ(CodeOf(player, GetInventory{}), ErrorCode::NotSignedIn);
    EXPECT_EQ(CodeOf(player, RenewToken{}), ErrorCode::NotSignedIn);
    now += 1;
    EXPECT_EQ(CodeOf(renewed, GetInventory{}), 0);
}

TEST_F(BackendService, AResetLinkWorksOnceAndSignsEveryoneOut) {
    const Login ann = Ann();
    std::string token;
    {
        // No mail is set up here, so the token is issued straight into the database. It has to be
        // committed before the service is asked to use it.
        Transaction db(database);
        token = kResetToken.Issue(db, ann.playerId, now);
        db.Commit();
    }
    // A password that is refused leaves the token unspent, as the next call shows by succeeding
    // with it.
    EXPECT_THROW(service.ResetPassword(token, "bad"), Refusal);
    service.ResetPassword(token, "brand new");
    EXPECT_THROW(service.ResetPassword(token, "once more"), Refusal);
    EXPECT_EQ(CodeOf(ann, GetInventory{}), ErrorCode::NotSignedIn);
    EXPECT_EQ(CodeOf({}, LoginWithEmail{"ann@example.org", "brand new"}), 0);
}

TEST_F(BackendService, MoneyMovesOncePerRequestAndStaysInRange) {
    const Login player = NewPlayer('a');
    // The steps run in order on one balance. 20,000 + 500 gives 20,500, and sending `one` again
    // succeeds without paying twice. Refusals do not use up a request id: `two` fails three times
    // and then takes 20,500 away, once. Negating INT64_MIN, or adding INT64_MAX to the balance,
    // would overflow.
    const struct {
        ChangeCurrency request;
        int code;
        int64_t balanceAfter;
    } steps[] = {
        {{"GC", 500, "one"}, 0, 20'500},
        {{"GC", 500, "one"}, 0, 20'500},
        {{"GC", -20'501, "two"}, ErrorCode::InsufficientFunds, 20'500},
        {{"GC", INT64_MIN, "two"}, ErrorCode::InsufficientFunds, 20'500},
        {{"GC", INT64_MAX, "two"}, ErrorCode::BalanceTooHigh, 20'500},
        {{"GC", 1, ""}, ErrorCode::InvalidRequest, 20'500},
        {{"GC", -20'500, "two"}, 0, 0},
        {{"GC", -20'500, "two"}, 0, 0},
    };
    for (const auto& [request, code, balanceAfter] : steps) {
        SCOPED_TRACE(ToJson(request));
        EXPECT_EQ(CodeOf(player, request), code);
        EXPECT_EQ(Ask(player, GetInventory{}).balances.at("GC"), balanceAfter);
    }
    // The balance is 0 by now, so 1,000 after two runs means that the reward was paid once.
    Ask(player, RunScript{"createAccountReward"});
    EXPECT_EQ(Ask(player, RunScript{"createAccountReward"}).balances.at("GC"), 1'000);

    // Beyond the range of the amounts, a number would wrap round into another.
    const std::string tooLarge = "18446744073709551615";
    // The number is 2^64 - 1, which would become -1 if forced into a signed 64-bit amount. It has
    // to be sent as text, since the request's own field cannot hold it.
    EXPECT_EQ(CodeOfBody(player, ChangeCurrency::kName,
                         R"({"currency": "GC", "amount": )" + tooLarge + R"(, "requestId": "x"})"),
              ErrorCode::InvalidRequest);
    Ask(player, UpdateUserData{{{"count", "5"}}, false, "count", 5});
    // The data that comes with an unreadable counter must not be stored either, so `count` stays
    // 5.
    EXPECT_EQ(CodeOfBody(player, UpdateUserData::kName,
                         R"({"data": {"count": "0"}, "counterKey": "count", "counter": )" +
                             tooLarge + "}"),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Ask(player, GetUserData{"", {"count"}}).data.at("count"), "5");
    // A request id stands for one change, of one currency.
    EXPECT_EQ(CodeOf(player, ChangeCurrency{"MX", 500, "one"}), ErrorCode::InvalidRequest);
    EXPECT_EQ(Ask(player, GetInventory{}).balances, (Balances{{"GC", 1'000}, {"MX", 100}}));
}

TEST_F(BackendService, EachSenderMakesFewAccountsAndATakenNameIsRefusedFirst) {
    const Login ann = Ann();
    // Ann is the first; the loop adds 49 more and ends at the first refusal.
    int made = 1;
    for (int i = 0; CodeOf({}, LoginWithDevice{fmt::format("{:032}", i), true}) == 0; ++i) ++made;
    EXPECT_EQ(made, 50);
    // This address has no accounts left to make. The taken name is reported all the same, so that
    // check comes before the limit.
    EXPECT_EQ(CodeOf({}, Register{"Bob", "bob@example.org", "secret"}), ErrorCode::TooManyAttempts);
    EXPECT_EQ(CodeOf({}, Register{"ann", "bob@example.org", "secret"}),
              ErrorCode::UsernameNotAvailable);

    // A signed-in player's requests count against his account, not against his address.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(CodeOf(ann, AddUsernamePassword{"Eve", "eve@example.org", "secret"}),
                  i < 10 ? ErrorCode::AccountAlreadyLinked : ErrorCode::TooManyAttempts);
    }
    peer = "198.51.100.3";
    EXPECT_EQ(CodeOf({}, Register{"Bob", "bob@example.org", "secret"}), 0);

    peer = "192.0.2.1";
    now += 3600;
    // One account every 90 seconds is 40 an hour, below the hourly 50, so only the daily limit can
    // stop this loop. A hundred more take 9,000 seconds, well within one day. The bound of 200
    // ends the loop if nothing is refused.
    for (int i = 50; i < 200 && CodeOf({}, LoginWithDevice{fmt::format("{:032}", i), true}) == 0;
         ++i, now += 3600 / 40) {
        ++made;
    }
    EXPECT_EQ(made, 150) << "in a day";
}

TEST_F(BackendService, ARegistrationRefusedForTheAccountsSpendsNoPassword) {
    ASSERT_TRUE(Files::Write(folder.Path() / "server.json",
                             R"({"limitsPerAddress": {"newAccountsPerHour": 1,
                                 "newPasswordsPerHour": 1}})"));
    const OperatorFiles tight(folder.Path());
    Service strict(database, tight);
    strict.now = [this] { return now; };
    const auto code = [&](const Register& request) {
        const Service::Answer answer = strict.Serve({Register::kName, ToJson(request), "", peer});
        return answer.httpStatus == 200 ? 0 : FromJson<Error>(answer.body).value().code;
    };
    EXPECT_EQ(
        strict.Serve({LoginWithDevice::kName, ToJson(LoginWithDevice{Device('a'), true}), "", peer})
            .httpStatus,
        200);
    // At 1,800 seconds the device sign-in has used the hour's account, so Bob is refused. At 3,600
    // he gets in, which he could not if the refusal had used the hour's password, since that would
    // count until 5,400.
    now += 1800;
    EXPECT_EQ(code({"Bob", "bob@example.org", "secret"}), ErrorCode::TooManyAttempts);
    now += 1800;
    EXPECT_EQ(code({"Bob", "bob@example.org", "secret"}), 0);
}

TEST_F(BackendService, OthersReadOnlyPublicDataAndAnOldUploadChangesNothing) {
    const Login owner = NewPlayer('a');
    // The flag false keeps the values private, and true makes them public. The last two fields
    // name the key that counts and give its value, here 10.
    Ask(owner, UpdateUserData{{{"save", "new"}, {"count", "10"}}, false, "count", 10});
    Ask(owner, UpdateUserData{{{"truck", "red"}}, true});
    EXPECT_EQ(Ask(NewPlayer('b'), GetUserData{owner.playerId}).data, (TextMap{{"truck", "red"}}));

    // A counter of 9 is behind the stored 10, so the whole upload is refused, `save` included. One
    // key of 200 letters likewise sinks the `save` beside it.
    EXPECT_EQ(CodeOf(owner, UpdateUserData{{{"save", "old"}, {"count", "9"}}, false, "count", 9}),
              ErrorCode::NewerDataExists);
    EXPECT_EQ(CodeOf(owner, UpdateUserData{{{"save", "half"}, {std::string(200, 'z'), ""}}}),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Ask(owner, GetUserData{"", {"save", "absent"}}).data, (TextMap{{"save", "new"}}));
}

TEST_F(BackendService, NobodysTitleEventsPushOutAnothers) {
    const Login quiet = NewPlayer('a');
    const Login noisy = NewPlayer('b');
    Ask(quiet, WriteTitleEvent{"started", {}});
    // Of these 300 events the newest hundred stay, numbers 200 to 299. The quiet player's event is
    // older than all of them and stays too, since the limit is counted per player.
    for (int i = 0; i < 300; ++i) Ask(noisy, WriteTitleEvent{"spam", {{"n", std::to_string(i)}}});
    Transaction db(database);
    EXPECT_EQ(db.Number("SELECT count(*) FROM title_events WHERE player = ?", {quiet.playerId}), 1);
    EXPECT_EQ(db.Number("SELECT count(*) FROM title_events WHERE player = ?", {noisy.playerId}),
              100);
    EXPECT_EQ(db.Text("SELECT event FROM title_events WHERE player = ? ORDER BY id LIMIT 1",
                      {noisy.playerId}),
              ToJson(WriteTitleEvent{"spam", {{"n", "200"}}}));
}

TEST_F(BackendService, FriendsAreAddedByNameToOnesOwnListOnly) {
    const Login ann = Ann();
    const Login bob = NewPlayer('b');
    EXPECT_EQ(CodeOf(bob, AddFriend{"Nobody"}), ErrorCode::AccountNotFound);
    // The name is matched in any case of letters, but the list shows it as Ann wrote it.
    Ask(bob, AddFriend{"ann"});
    EXPECT_EQ(CodeOf(bob, AddFriend{"Ann"}), ErrorCode::AlreadyFriends);
    EXPECT_EQ(Ask(bob, GetFriends{}).friends.at(0).username, "Ann");
    EXPECT_THAT(Ask(ann, GetFriends{}).friends, IsEmpty());
    Ask(bob, RemoveFriend{ann.playerId});
    EXPECT_THAT(Ask(bob, GetFriends{}).friends, IsEmpty());
}

TEST_F(BackendService, MangledRequestsAreRefusedWithoutHarm) {
    const Login player = NewPlayer('a');
    // Starting from well-formed requests gets the damage past the outer syntax and into the
    // fields.
    const std::pair<const char*, std::string> seeds[] = {
        {ChangeCurrency::kName, ToJson(ChangeCurrency{"GC", -5, "id"})},
        {UpdateUserData::kName, ToJson(UpdateUserData{{{"k", "v"}}, true, "k", 3})},
        {GetUserData::kName, ToJson(GetUserData{"p", {"a", "b"}})},
        {SetContactEmail::kName, ToJson(SetContactEmail{"a@b.org"})},
        {LoginWithDevice::kName, ToJson(LoginWithDevice{Device('z')})},
        {LoginWithFacebook::kName, ToJson(LoginWithFacebook{"token"})},
        {LinkDevice::kName, ToJson(LinkDevice{Device('y')})},
        {SetDisplayName::kName, ToJson(SetDisplayName{"Somebody"})},
        {SendRecoveryEmail::kName, ToJson(SendRecoveryEmail{"a@b.org"})},
        {RunScript::kName, ToJson(RunScript{"createAccountReward"})},
        {WriteTitleEvent::kName, ToJson(WriteTitleEvent{"event", {{"k", "v"}}})},
        {AddFriend::kName, ToJson(AddFriend{"Somebody"})},
        {RemoveFriend::kName, ToJson(RemoveFriend{"p"})},
    };
    // These strain a parser: a number beyond a double, an integer beyond 64 bits, a loose quote,
    // an escaped NUL, a byte that is never valid in UTF-8, and brackets nested 5,000 deep, which
    // could exhaust the stack of a recursive parser.
    const std::string splinters[] = {"null",
                                     "1e999",
                                     "\"",
                                     "\\u0000",
                                     "\xff",
                                     "99999999999999999999",
                                     "{}",
                                     "[",
                                     ",",
                                     "true",
                                     std::string(5000, '[')};
    // A fixed seed gives the same edits in each run, so that a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 20'000; ++round) {
        auto [operation, body] = seeds[round % std::size(seeds)];
        for (int edits = random.RangeInt(1, 4); edits > 0; --edits) {
            // Works on a copy of the seed, so damage does not pile up over the rounds. The index
            // relies on RangeInt leaving out its upper bound.
            body.replace(random.RangeInt(0, body.size()), random.RangeInt(0, 6),
                         splinters[random.RangeInt(0, std::size(splinters))]);
        }
        // Success and refusal are both fine; 500 and above would mean that the server itself
        // failed.
        ASSERT_LT(service.Serve({operation, body, player.token}).httpStatus, 500) << body;
    }
}

}  // namespace
}  // namespace quib::server
