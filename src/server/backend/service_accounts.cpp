#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/core.h>

#include "server/backend/checks.h"
#include "server/backend/mail.h"
#include "server/backend/service.h"
#include "server/secrets.h"
#include "server/tokens.h"

namespace quib::server {

using namespace backend;

namespace {

/// A device id is as good as a password, so it must be too long to guess.
constexpr size_t kMinDeviceIdLength = 32;
/// Far more than anyone installs the game on, but a bound on what one account can store.
constexpr int64_t kMaxDevicesPerAccount = 100;

struct Credentials {
    std::string_view username;
    std::string_view email;
    std::string passwordHash;
};

template <class Message>
void CheckCredentials(const Message& request) {
    CheckUsername(request.username);
    CheckEmail(request.email);
    CheckPassword(request.password);
}

/// Before a password is hashed too, because a hash is dear and these checks are cheap.
void CheckAvailable(Transaction& db, std::string_view player, std::string_view username,
                    std::string_view email) {
    if (db.Text("SELECT 1 FROM players WHERE id = ? AND username IS NOT NULL", {player})) {
        throw Refusal(ErrorCode::AccountAlreadyLinked, "This account already has a user name.");
    }
    if (db.Text("SELECT 1 FROM players WHERE email = ?", {email})) {
        throw Refusal(ErrorCode::EmailAddressNotAvailable, "That e-mail address is in use.");
    }
    if (db.Text("SELECT 1 FROM players WHERE username = ?1 OR id = upper(?1)", {username})) {
        throw Refusal(ErrorCode::UsernameNotAvailable, "That user name is taken.");
    }
}

/// Checked again, because another request may have taken the name while the hash was made.
void StoreCredentials(Transaction& db, std::string_view player, const Credentials& credentials) {
    CheckAvailable(db, player, credentials.username, credentials.email);
    db.Run("UPDATE players SET username = ?, email = ?, password_hash = ? WHERE id = ?",
           {credentials.username, credentials.email, credentials.passwordHash, player});
}

void StoreDisplayName(Transaction& db, std::string_view player, std::string_view name) {
    CheckDisplayName(name);
    if (db.Text("SELECT 1 FROM players WHERE display_name = ? AND id != ?", {name, player})) {
        throw Refusal(ErrorCode::NameNotAvailable, "That display name is taken.");
    }
    db.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, player});
}

Account AccountOf(Transaction& db, std::string_view player) {
    const Transaction::Row row =
        db.Rows("SELECT username, display_name, created_at FROM players WHERE id = ?", {player})
            .at(0);
    // This server knows one game, so an account is as old as its time in the game.
    const int64_t createdAt = std::stoll(row[2]);
    return {row[0], row[1], createdAt, createdAt};
}

std::optional<std::string> OwnerOfDevice(Transaction& db, std::string_view deviceId) {
    CheckIdentifier("deviceId", deviceId, kMinDeviceIdLength);
    return db.Text("SELECT player FROM devices WHERE digest = ?", {Digest(deviceId)});
}

void StoreDevice(Transaction& db, std::string_view deviceId, std::string_view player) {
    db.Run("INSERT INTO devices VALUES (?, ?)", {Digest(deviceId), player});
}

/// A backoff that a log-in attempt waits for, and the key it waits under.
struct LoginLane {
    Backoff& backoff;
    std::string key;
    /// Over all of a sender's accounts, where attempts only wait, so that one guesser does not
    /// cost the others on his network their checks; and a success forgives only itself.
    bool isOverAllAccounts = false;
};

std::string AccountKey(std::string email) {
    std::ranges::transform(email, email.begin(), [](unsigned char c) { return std::tolower(c); });
    return Digest(email);
}

void RefuseUnless(bool isWithinLimit) {
    if (isWithinLimit) return;
    throw Refusal(ErrorCode::TooManyAttempts, "Too many attempts. Please try again later.");
}

[[noreturn]] void RefuseFacebook() {
    throw Refusal(ErrorCode::InvalidFacebookToken, "This server has no Facebook sign-in.");
}

[[noreturn]] void RefuseGoogle() {
    throw Refusal(ErrorCode::InvalidGoogleToken, "This server has no Google sign-in.");
}

}  // namespace

void Service::CountNewAccount(const Caller& caller, bool withPassword) {
    if (withPassword) {
        RefuseUnless(TryAll({&accountsByPeerHourly, &accountsByPeerDaily, &passwordsByPeer},
                            caller.peer, now()));
    } else {
        RefuseUnless(TryAll({&accountsByPeerHourly, &accountsByPeerDaily}, caller.peer, now()));
    }
}

void Service::CountEmailCheck(const Caller& caller) {
    RefuseUnless(caller.player.empty() ? emailChecksByPeer.Try(caller.peer, now())
                                       : namesByAccount.Try(caller.player, now()));
}

std::string Service::CreatePlayer(Transaction& db) {
    std::string player = RandomHex(8);
    db.Run("INSERT INTO players (id, created_at) VALUES (?, ?)", {player, now()});
    db.Run("INSERT INTO balances VALUES (?1, ?2, ?3), (?1, ?4, ?5)",
           {player, kMoney, files.Settings().startingMoney, kMultiplier,
            files.Settings().startingMultiplier});
    return player;
}

Login Service::SignInAndCommit(Transaction& db, const std::string& player) {
    Login login{player, kSignInToken.Issue(db, player, now()), kSignInToken.seconds,
                AccountOf(db, player), BalancesOf(db, player)};
    db.Commit();
    return login;
}

Login Service::Handle(const Caller& caller, const LoginWithDevice& request) {
    Transaction db(database);
    std::optional<std::string> player = OwnerOfDevice(db, request.deviceId);
    if (!player) {
        if (!request.createAccount) {
            throw Refusal(ErrorCode::AccountNotFound, "This device has no account.");
        }
        CountNewAccount(caller, /*withPassword=*/false);
        player = CreatePlayer(db);
        StoreDevice(db, request.deviceId, *player);
    }
    return SignInAndCommit(db, *player);
}

/// Each attempt counts as a failure at once and waits for its turn, and only then is its password
/// checked. So however fast others fail, the right password gets in after the longest wait, while
/// guesses come no faster than the turns allow. A game on a device linked to the account waits for
/// the wrong passwords of that device alone; any other attempt waits for its sender's turns on the
/// account, of which each checks only the sender's oldest waiting attempt.
Login Service::Handle(const Caller& caller, const LoginWithEmail& request) {
    const std::string account = AccountKey(request.email);
    std::vector<LoginLane> lanes;
    if (IsLinkedDevice(request.deviceId, request.email)) {
        lanes.push_back({passwordsByDeviceAndAccount, Digest(request.deviceId) + " " + account});
    } else {
        lanes.push_back({attemptsByPeer, caller.peer, /*isOverAllAccounts=*/true});
        lanes.push_back({passwordsByPeerAndAccount, caller.peer + " " + account});
    }
    int64_t wait = 0;
    bool isTried = true;
    for (const LoginLane& lane : lanes) {
        const Backoff::Turn turn = lane.backoff.Fail(lane.key, nowMs());
        wait = std::max(wait, turn.waitMs);
        isTried = isTried && (turn.isTried || lane.isOverAllAccounts);
    }
    if (wait > 0 && !sleep(wait)) {
        throw Refusal(ErrorCode::TooManyAttempts,
                      "The server is stopping. Please try again later.");
    }
    const Refusal wrong(ErrorCode::InvalidEmailOrPassword, "Wrong e-mail address or password.");
    if (!isTried) throw wrong;

    const std::string hash =
        Transaction(database)
            .Text("SELECT password_hash FROM players WHERE email = ?", {request.email})
            .value_or("");
    const bool isRight = IsPassword(request.password, hash);

    // Looked up again by the hash, in case the password was reset while it was being checked.
    Transaction db(database);
    const std::optional<std::string> player = db.Text(
        "SELECT id FROM players WHERE email = ? AND password_hash = ?", {request.email, hash});
    if (!isRight || !player) throw wrong;
    for (const LoginLane& lane : lanes) {
        lane.isOverAllAccounts ? lane.backoff.TakeBack(lane.key) : lane.backoff.Forgive(lane.key);
    }
    return SignInAndCommit(db, *player);
}

bool Service::IsLinkedDevice(std::string_view deviceId, std::string_view email) {
    if (deviceId.size() < kMinDeviceIdLength) return false;
    Transaction db(database);
    return db
        .Text(
            "SELECT 1 FROM devices JOIN players ON players.id = devices.player "
            "WHERE devices.digest = ? AND players.email = ?",
            {Digest(deviceId), email})
        .has_value();
}

Login Service::Handle(const Caller&, const LoginWithFacebook&) {
    RefuseFacebook();
}

Login Service::Handle(const Caller&, const LoginWithGoogle&) {
    RefuseGoogle();
}

Done Service::Handle(const Caller&, const LinkFacebook&) {
    RefuseFacebook();
}

Done Service::Handle(const Caller&, const UnlinkFacebook&) {
    RefuseFacebook();
}

Done Service::Handle(const Caller&, const LinkGoogle&) {
    RefuseGoogle();
}

Login Service::Handle(const Caller& caller, const Register& request) {
    CheckCredentials(request);
    if (!request.displayName.empty()) CheckDisplayName(request.displayName);
    CountEmailCheck(caller);
    {
        Transaction db(database);
        CheckAvailable(db, "", request.username, request.email);
    }
    CountNewAccount(caller, /*withPassword=*/true);
    const Credentials credentials{request.username, request.email, HashPassword(request.password)};

    Transaction db(database);
    const std::string player = CreatePlayer(db);
    StoreCredentials(db, player, credentials);
    if (!request.displayName.empty()) StoreDisplayName(db, player, request.displayName);
    db.Run("UPDATE players SET contact_email = email WHERE id = ?", {player});
    return SignInAndCommit(db, player);
}

/// A token that could be renewed for ever would outlive any theft of it.
Login Service::Handle(const Caller& caller, const RenewToken&) {
    Transaction db(database);
    if (kSignInToken.Redeem(db, caller.token, now()) != caller.player) {
        throw Refusal(ErrorCode::NotSignedIn, "Please sign in.");
    }
    return SignInAndCommit(db, caller.player);
}

Done Service::Handle(const Caller& caller, const LinkDevice& request) {
    Transaction db(database);
    const std::optional<std::string> owner = OwnerOfDevice(db, request.deviceId);
    if (owner && owner != caller.player) {
        throw Refusal(ErrorCode::DeviceAlreadyClaimed, "This device belongs to another account.");
    }
    if (owner) return {};
    if (db.Number("SELECT count(*) FROM devices WHERE player = ?", {caller.player}) >=
        kMaxDevicesPerAccount) {
        throw Refusal(ErrorCode::LimitExceeded, "This account has too many devices.");
    }
    StoreDevice(db, request.deviceId, caller.player);
    db.Commit();
    return {};
}

Account Service::Handle(const Caller& caller, const AddUsernamePassword& request) {
    CheckCredentials(request);
    CountEmailCheck(caller);
    {
        Transaction db(database);
        CheckAvailable(db, caller.player, request.username, request.email);
    }
    const Credentials credentials{request.username, request.email, HashPassword(request.password)};

    Transaction db(database);
    StoreCredentials(db, caller.player, credentials);
    db.Commit();
    return AccountOf(db, caller.player);
}

Account Service::Handle(const Caller& caller, const SetDisplayName& request) {
    Transaction db(database);
    StoreDisplayName(db, caller.player, request.displayName);
    db.Commit();
    return AccountOf(db, caller.player);
}

Done Service::Handle(const Caller& caller, const SetContactEmail& request) {
    CheckEmail(request.email);
    Transaction db(database);
    db.Run("UPDATE players SET contact_email = ? WHERE id = ?", {request.email, caller.player});
    db.Commit();
    return {};
}

/// Anyone may ask for anyone's mail, so what one asker does must neither flood the owner with mail
/// nor use up his own requests: a mail goes at most every quarter of an hour, and a request in
/// between is answered as sent, because the link in the last mail still works.
Done Service::Handle(const Caller& caller, const SendRecoveryEmail& request) {
    const MailSettings& mail = files.Settings().mail;
    if (mail.url.empty()) throw Refusal(ErrorCode::MailNotSetUp, "This server sends no mail.");
    CheckEmail(request.email);
    CountEmailCheck(caller);

    std::string player, recipient, token;
    {
        Transaction db(database);
        const std::vector<Transaction::Row> rows = db.Rows(
            "SELECT id, contact_email FROM players WHERE email = ? AND contact_email IS NOT NULL",
            {request.email});
        if (rows.empty()) {
            throw Refusal(ErrorCode::NoContactEmailAddress, "No account can be reached there.");
        }
        player = rows[0][0];
        if (!mailsByAccount.Try(player, now())) return {};
        token = kResetToken.Issue(db, player, now());
        recipient = rows[0][1];
        db.Commit();
    }
    try {
        SendMail(mail, recipient, "Your Quib password",
                 fmt::format("Open this link within an hour to choose a new password:\n\n{}\n\n"
                             "If you did not ask for this, there is nothing to do.",
                             address.Url("/reset?token=" + token)));
    } catch (...) {
        // No mail went, so the next request must not be answered as if one had.
        mailsByAccount.Forgive(player);
        throw;
    }
    return {};
}

void Service::ResetPassword(std::string_view token, std::string_view password) {
    const Refusal spent(ErrorCode::NotSignedIn, "This link has expired or has been used.");
    if (Transaction db(database); !kResetToken.PlayerOf(db, token, now())) throw spent;
    CheckPassword(password);
    const std::string hash = HashPassword(password);

    Transaction db(database);
    const std::optional<std::string> player = kResetToken.Redeem(db, token, now());
    if (!player) throw spent;
    db.Run("UPDATE players SET password_hash = ? WHERE id = ?", {hash, *player});
    for (const TokenPurpose& purpose : {kSignInToken, kRoomToken, kResetToken}) {
        purpose.RevokeAll(db, *player);
    }
    db.Commit();
    // The link in the last mail is spent, so the next request gets a mail of its own.
    mailsByAccount.Forgive(*player);
}

}  // namespace quib::server
