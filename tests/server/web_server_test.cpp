/*
 * Drives whole servers over TLS, in this process or as a child that gets killed, and checks what
 * shows on the wire: key pinning, limits on connections and bodies, damaged HTTP, recovery mail,
 * rooms, held guesses and payments that survive a crash. Bots and HTTP connections play ordinary
 * clients, while the helpers at the top send raw bytes, choose the address that a request comes
 * from, and play a mail server. Mail tests open the mail listener first, restart the server with
 * its port in the settings, and then take the link out of the mail.
 */
#include <future>
#include <list>
#include <mutex>
#include <ranges>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include "bots/bot.h"
#include "bots/child_process.h"
#include "platform/random.h"
#include "server/database.h"
#include "server/secrets.h"
#include "support/local_server.h"

namespace quib {
namespace {

using namespace backend;
using testing::HasSubstr;

/// A bare TCP socket on loopback.
struct Socket {
    int id = socket(AF_INET, SOCK_STREAM, 0);

    ~Socket() { close(id); }
    /// `action` is connect or bind.
    void At(int port, int (*action)(int, const sockaddr*, socklen_t)) const {
        // With bind, port 0 lets the system choose a free port, which Port() then tells. The
        // method returns void because ASSERT_EQ leaves a function with a plain return.
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(action(id, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    /// Makes what it sends come from this other loopback address.
    void From(const char* address) const {
        // Has to come before At(..., connect), since connecting fixes the source address.
        sockaddr_in source{AF_INET, 0, {}};
        inet_pton(AF_INET, address, &source.sin_addr);
        ASSERT_EQ(bind(id, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    }
    /// Whether the other side has closed it.
    bool IsClosed() const {
        char next;
        // 0 is the end of the stream; while the connection is open with nothing to read, recv
        // gives -1 at once instead of blocking.
        return recv(id, &next, 1, MSG_DONTWAIT) == 0;
    }
    int Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(id, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }
    // Without MSG_NOSIGNAL, writing to a connection that the other side has closed could raise
    // SIGPIPE and end the test process.
    void Write(std::string_view text) const { send(id, text.data(), text.size(), MSG_NOSIGNAL); }
    std::string ReadUntil(std::string_view end) const {
        std::string text;
        // Reads one byte at a time so as to take nothing beyond the end mark. If the connection
        // closes first, what has come so far is returned.
        for (char next; !text.ends_with(end) && read(id, &next, 1) == 1;) text += next;
        return text;
    }
};

/// Plays an SMTP server for one mail, and returns the mail.
std::string ReceiveMail(const Socket& listener) {
    const Socket client{accept(listener.id, nullptr, nullptr)};
    client.Write("220 ready\r\n");
    // Three commands come before DATA: the greeting, the sender and the one recipient.
    for (int i = 0; i < 3; ++i) {
        client.ReadUntil("\n");
        client.Write("250 ok\r\n");
    }
    client.ReadUntil("DATA\r\n");
    client.Write("354 go on\r\n");
    std::string mail = client.ReadUntil("\r\n.\r\n");
    client.Write("250 ok\r\n");
    return mail;
}

/// Sends any bytes over TLS, and returns how the answer begins, if one comes in time.
std::string SendRaw(SSL_CTX& tls, int port, std::string_view bytes, timeval patience,
                    const char* from = nullptr) {
    const Socket socket;
    if (from) socket.From(from);
    socket.At(port, connect);
    // Declared after the socket, so that it is freed before the descriptor is closed.
    const std::unique_ptr<SSL, decltype(&SSL_free)> connection(SSL_new(&tls), &SSL_free);
    SSL_set_fd(connection.get(), socket.id);
    EXPECT_EQ(SSL_connect(connection.get()), 1);
    SSL_write(connection.get(), bytes.data(), static_cast<int>(bytes.size()));
    // Set after the handshake, so the patience counts for the answer alone.
    setsockopt(socket.id, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char answer[16];
    // SSL_read gives 0 or less on a timeout or a closed connection, which becomes an empty string.
    // Sixteen bytes are enough for `HTTP/1.1 401`, which has twelve.
    return std::string(answer, std::max(0, SSL_read(connection.get(), answer, sizeof answer)));
}

std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ClientTls() {
    // A new client context verifies no certificate unless told to, so these connections take any
    // key that the server shows.
    return {SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
}

/// Posts an operation from another loopback address, and returns the answer's status.
int PostFrom(const char* from, int port, const char* operation, const std::string& json) {
    const std::string request = fmt::format(
        "POST /v1/{} HTTP/1.1\r\nHost: quib\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
        operation, json.size(), json);
    const std::string answer = SendRaw(*ClientTls(), port, request, {.tv_sec = 10}, from);
    // In `HTTP/1.1 200` the status stands at characters 9 to 11, counted from 0. A shorter answer,
    // or none, gives 0.
    return answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

/// Plays an SMTP server for as long as it lives, and keeps the mails.
struct MailCounter {
    Socket listener;
    std::mutex mutex;
    std::vector<std::string> mails;
    // Declared last, so that it is destroyed first: the thread is stopped and joined before the
    // listener, the mutex and the mails go.
    std::jthread thread;

    MailCounter() {
        listener.At(0, bind);
        listen(listener.id, 8);
        thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd waiting{listener.id, POLLIN, 0};
                // Wakes every 100 ms to look for a request to stop; waiting in accept would hold
                // up the destructor until another mail came.
                if (poll(&waiting, 1, 100) != 1) continue;
                // Received before the lock is taken, so that Mails() need not wait for a slow
                // delivery.
                std::string mail = ReceiveMail(listener);
                const std::scoped_lock lock(mutex);
                mails.push_back(std::move(mail));
            }
        });
    }
    /// Waits a little for the last to arrive, which it does just after the server hears it has.
    std::vector<std::string> Mails(size_t expected) {
        // Waits at most 50 times 20 ms, one second, and then returns what there is, so the caller
        // has to check the size.
        for (int wait = 0; wait < 50 && Mails().size() < expected; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return Mails();
    }
    std::vector<std::string> Mails() {
        const std::scoped_lock lock(mutex);
        return mails;
    }
};

void UseMail(LocalServer& server, int smtpPort) {
    // The settings are written before the server starts again. TLS is not required, as the mail
    // server played here speaks plain text.
    server.Stop();
    ASSERT_TRUE(Files::Write(
        server.Folder() / "server.json",
        fmt::format(
            R"({{"mail": {{"url": "smtp://127.0.0.1:{}", "from": "quib@example.org", "requireTls": false}}}})",
            smtpPort)));
    server.Start();
}

TEST(WebServer, TheClientTalksOnlyToTheKeyInTheAddress) {
    const LocalServer server, other;
    const std::string url = server.Address().Url("/settings");
    // Each server has a key of its own. Status 0 means that the client took no HTTP answer,
    // because the server's key differs from the pin or because no pin was given.
    EXPECT_EQ(HttpConnection().Perform({url, server.Address().pin}).body, "{}");
    EXPECT_EQ(HttpConnection().Perform({url, other.Address().pin}).status, 0);
    EXPECT_EQ(HttpConnection().Perform({url}).status, 0);
    // The first server already holds this port, so the constructor throws.
    EXPECT_THROW(server::Server({other.Folder(), server.Address().port, "127.0.0.1"}),
                 std::runtime_error);
}

TEST(WebServer, BadAndIdleClientsDisturbNobody) {
    const LocalServer server;
    const ServerAddress& address = server.Address();
    // One address may hold only a few connections open; the rest are closed at once.
    const std::vector<Socket> idlers(300);
    for (const Socket& idler : idlers) {
        // The requests further down come from another address, so the idlers do not use up their
        // share of connections.
        idler.From("127.0.0.2");
        idler.At(address.port, connect);
    }
    // Well within the time that the server gives a connection to say something.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // At least 236 of the 300 must have been closed, so one address keeps 64 at most.
    EXPECT_GE(std::ranges::count_if(idlers, &Socket::IsClosed), 300 - 64);

    const struct {
        std::string path;
        std::string body;
        int status;
    } cases[] = {
        {"/v1/LoginWithDevice", std::string(kMaxBodyBytes + 1, ' '), 413},
        {"/v1/LoginWithDevice", "{\"deviceId\":", 400},
        {"/v1/Conjure", "{}", 404},
        {"/v1/GetInventory", "{}", 401},
        {"/v1/" + std::string(5000, 'a'), "{}", 400},
    };
    for (const auto& [path, body, status] : cases) {
        const HttpResponse response =
            HttpConnection().Perform({address.Url(path), address.pin, body});
        EXPECT_EQ(response.status, status) << response.error;
        EXPECT_NE(FromJson<Error>(response.body).value().message, "");
    }
    // Here 4 MiB of token go into the request. The server may refuse or hang up, so only a success
    // is ruled out.
    EXPECT_NE(HttpConnection()
                  .Perform({address.Url("/settings"), address.pin, {}, std::string(4 << 20, 'a')})
                  .status,
              200);

    // Far more than one request's budget goes over this one connection.
    Bot bot(address);
    for (int i = 0; i < 12; ++i) bot.Ask(UpdateUserData{{{"save", std::string(200'000, 'x')}}});
}

TEST(WebServer, MangledHttpDoesNoHarm) {
    const LocalServer server;
    const int port = server.Address().port;
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()),
                                                                &SSL_CTX_free);
    // A range, a body with a stated length and a chunked body give the edits different parts of
    // the HTTP reader to hit.
    const std::string seeds[] = {
        "GET /settings HTTP/1.1\r\nRange: bytes=0-1\r\n\r\n",
        "POST /v1/GetInventory HTTP/1.1\r\nAuthorization: Bearer x\r\nContent-Length: 2\r\n\r\n{}",
        "POST /reset?token=%41&password=a HTTP/1.1\r\nTransfer-Encoding: "
        "chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
    };
    const std::string splinters[] = {"",
                                     "\r\n",
                                     "-",
                                     "%",
                                     ":",
                                     ",",
                                     "\xff",
                                     std::string(1, '\0'),
                                     std::string(20, '9'),
                                     std::string(3000, 'a')};
    // The undamaged request must get its 401 first. In the rounds below an empty answer passes, so
    // without this line a helper that never reached the server would go unnoticed.
    ASSERT_THAT(SendRaw(*tls, port, seeds[1], {.tv_sec = 10}), testing::StartsWith("HTTP/1.1 401"));

    Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::string request = seeds[round % std::size(seeds)];
        for (int edits = random.RangeInt(1, 3); edits > 0; --edits) {
            request.replace(random.RangeInt(0, request.size()), random.RangeInt(0, 4),
                            splinters[random.RangeInt(0, std::size(splinters))]);
        }
        // The server waits for the rest of a request that seems cut short; we do not.
        const std::string answer = SendRaw(*tls, port, request, {.tv_usec = 30'000});
        ASSERT_FALSE(answer.starts_with("HTTP/1.1 5")) << request;
    }
    EXPECT_EQ(Bot(server.Address()).Ask(GetInventory{}).balances.at(kMoney), 20'000);
}

TEST(WebServer, ARecoveryMailLeadsToANewPassword) {
    const Socket smtp;
    smtp.At(0, bind);
    listen(smtp.id, 1);
    LocalServer server;
    UseMail(server, smtp.Port());

    Bot bot(server.Address());
    bot.Ask(Register{"Ann", "ann@example.org", "forgotten"});
    // Mail is received on another thread, as this one waits in Ask for the server. cref matters
    // because async copies its arguments, and a copied Socket would close the listener when it
    // ends.
    auto delivery = std::async(std::launch::async, ReceiveMail, std::cref(smtp));
    bot.Ask(SendRecoveryEmail{"ann@example.org"});
    const std::string mail = delivery.get();
    EXPECT_THAT(mail, HasSubstr("To: <ann@example.org>"));
    std::smatch link;
    // The match points into `mail`, so that string has to outlive `link`.
    ASSERT_TRUE(std::regex_search(mail, link, std::regex("https://\\S+")));

    HttpConnection browser;
    // Opening the link shows the form and does not spend the token; the second request does.
    EXPECT_THAT(browser.Perform({link[0], server.Address().pin}).body, HasSubstr("<form"));
    EXPECT_EQ(
        browser.Perform({link.str() + "&password=remembered", server.Address().pin, ""}).status,
        200);
    EXPECT_EQ(bot.Ask(LoginWithEmail{"ann@example.org", "remembered"}).account.username, "Ann");
}

// Anyone may ask for anyone's recovery mail.
TEST(WebServer, AStrangersRecoveryRequestsNeitherBlockTheOwnerNorFloodHisMailbox) {
    // Declared before the server, so that the listener is there for as long as the server may
    // send.
    MailCounter smtp;
    LocalServer server;
    UseMail(server, smtp.listener.Port());
    Bot owner(server.Address());
    owner.Ask(Register{"Ann", "ann@example.org", "forgotten"});
    const std::string request = ToJson(SendRecoveryEmail{"ann@example.org"});
    // Ten requests from two strangers and one from the owner bring a single mail. Its link still
    // works afterwards, so none of the later requests has cancelled it.
    for (const char* stranger : {"127.0.0.2", "127.0.0.3"}) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(PostFrom(stranger, server.Address().port, SendRecoveryEmail::kName, request),
                      200);
        }
    }
    owner.Ask(SendRecoveryEmail{"ann@example.org"});
    ASSERT_EQ(smtp.Mails(1).size(), 1) << "the link in it is good for an hour";

    std::smatch link;
    const std::string mail = smtp.Mails().front();
    ASSERT_TRUE(std::regex_search(mail, link, std::regex("https://\\S+")));
    HttpConnection browser;
    EXPECT_EQ(
        browser.Perform({link.str() + "&password=remembered", server.Address().pin, ""}).status,
        200);
    owner.Ask(SendRecoveryEmail{"ann@example.org"});
    EXPECT_EQ(smtp.Mails(2).size(), 2) << "once that link is spent";
}

TEST(WebServer, SixteenGamesBehindOneAddressSignUpAndPlayARoom) {
    // 16 games with 3 queues of 20 requests make 960 requests, 48 of them under way at once.
    constexpr int kGames = 16, kQueues = 3, kRequestsEach = 20;
    const LocalServer server;
    const ServerAddress& address = server.Address();
    std::list<Bot> games;
    for (int i = 0; i < kGames; ++i) games.emplace_back(address);

    std::atomic<int> failed = 0;
    std::vector<std::jthread> queues;
    for (const Bot& game : games) {
        for (int queue = 0; queue < kQueues; ++queue) {
            queues.emplace_back([&] {
                HttpConnection http;
                for (int i = 0; i < kRequestsEach; ++i) {
                    const HttpRequest request{address.Url("/v1/GetInventory"), address.pin, "{}",
                                              game.login.token};
                    failed += http.Perform(request).status != 200;
                }
            });
        }
    }
    // Destroying the threads joins them, so `failed` is final when it is read.
    queues.clear();
    EXPECT_EQ(failed, 0);

    Bot& host = games.front();
    const std::string room = host.GoOnline();
    host.Join(room, kGames);
    // Counts the host; each guest must then find one more player than the last, from 2 up to 16.
    size_t present = 1;
    for (Bot& guest : games | std::views::drop(1)) {
        guest.Befriend(host);
        guest.GoOnline();
        EXPECT_EQ(guest.Join(room).players.size(), ++present);
    }
}

HttpRequest GuessAt(const ServerAddress& address, const LoginWithEmail& attempt) {
    // Allows ten seconds beyond the operation's own maximum, so that a held answer is not taken
    // for a lost one.
    return {address.Url("/v1/LoginWithEmail"), address.pin, ToJson(attempt), "",
            LoginWithEmail::kMaxSeconds + 10};
}

// A guesser holds as many connections as his address may open, each with a guess waiting.
TEST(WebServer, AFloodOfGuessesFromOneAddressGetsOnePasswordCheckPerTurn) {
    const LocalServer server;
    const ServerAddress& address = server.Address();
    const LoginWithEmail guess{"ann@example.org", "guess"};
    ASSERT_EQ(PostFrom("127.0.0.2", address.port, Register::kName,
                       ToJson(Register{"Ann", "ann@example.org", "hunter22"})),
              200);
    // The free guesses, and two waits, so that the next turn is four seconds off.
    for (int i = 0; i < 8; ++i) {
        // Six answers come at once, the seventh after 1 second and the eighth after 2.
        ASSERT_EQ(PostFrom("127.0.0.1", address.port, LoginWithEmail::kName, ToJson(guess)), 400);
    }

    const int64_t checkedBefore = server::PasswordsChecked();
    std::atomic<int> wrong = 0;
    std::vector<std::jthread> guessers;
    // All 64 guesses wait for the same turn and share it: each is told that the password is wrong,
    // though only one check is made.
    for (int i = 0; i < 64; ++i) {
        guessers.emplace_back([&] {
            HttpConnection http;
            const HttpResponse answer = http.Perform(GuessAt(address, guess));
            const std::optional<Error> error = FromJson<Error>(answer.body);
            wrong += error && error->code == ErrorCode::InvalidEmailOrPassword;
        });
    }
    guessers.clear();
    EXPECT_EQ(wrong, 64);
    EXPECT_EQ(server::PasswordsChecked() - checkedBefore, 1);
}

// Another player on the owner's network guesses his password as fast as he is answered, on many
// connections at once.
TEST(WebServer, TheOwnersPasswordGetsInWhileAnotherGuessesFromHisAddress) {
    const LocalServer server;
    const ServerAddress& address = server.Address();
    const std::string ownersDevice(32, 'a');
    Bot owner(address, ownersDevice);
    owner.Ask(AddUsernamePassword{"Ann", "ann@example.org", "hunter22"});
    // Kept outside the threads, so that they can be aborted from here. The threads are declared
    // later and so are joined before the connections go.
    std::list<HttpConnection> connections(32);
    std::vector<std::jthread> guessers;
    for (HttpConnection& guesser : connections) {
        guessers.emplace_back([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                guesser.Perform(GuessAt(address, {"ann@example.org", "guess"}));
            }
        });
    }
    // Gives the guessers time to use up the free guesses and run into the waits before the owner
    // tries.
    std::this_thread::sleep_for(std::chrono::seconds(4));

    // On his own device, and from elsewhere, he is not held behind the guesses.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(owner.Ask(LoginWithEmail{"ann@example.org", "hunter22", ownersDevice}).playerId,
              owner.login.playerId);
    EXPECT_EQ(PostFrom("127.0.0.2", address.port, LoginWithEmail::kName,
                       ToJson(LoginWithEmail{"ann@example.org", "hunter22"})),
              200);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    for (HttpConnection& guesser : connections) guesser.Abort();
}

TEST(WebServer, WhatASenderMayAskIsBoundedAndSaidPlainly) {
    const LocalServer server;
    const ServerAddress& address = server.Address();
    Bot bot(address);
    bot.Ask(AddUsernamePassword{"Ann", "ann@example.org", "hunter22"});

    // Whether an address has an account is told a hundred times an hour.
    int told = 0;
    // 120 different usernames come with one taken email address. The first hundred are told that
    // it is taken; the other 20 get another error.
    for (int i = 0; i < 120; ++i) {
        HttpConnection http;
        const HttpResponse answer =
            http.Perform({address.Url("/v1/Register"), address.pin,
                          ToJson(Register{fmt::format("Eve{}", i), "ann@example.org", "secret"})});
        told += FromJson<Error>(answer.body).value().code == ErrorCode::EmailAddressNotAvailable;
    }
    EXPECT_EQ(told, 100);

    // The free wrong passwords, and then a wait of a whole second.
    HttpConnection http;
    const HttpRequest wrong{address.Url("/v1/LoginWithEmail"), address.pin,
                            ToJson(LoginWithEmail{"ann@example.org", "wrong"}), "",
                            LoginWithEmail::kMaxSeconds + 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(http.Perform(wrong).status, 400);
    // The wait runs from the last free failure, which the server notes before it answers.
    const auto began = std::chrono::steady_clock::now();
    // The sixth failure is still free, and the seventh waits a second from it. Timing starts
    // before the sixth, so the span covers the whole wait; 990 ms leaves a tolerance of 10.
    EXPECT_EQ(http.Perform(wrong).status, 400);
    const HttpResponse held = http.Perform(wrong);
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(990));
    EXPECT_EQ(FromJson<Error>(held.body).value().code, ErrorCode::InvalidEmailOrPassword);

    // Accents and four-byte characters are accepted. Characters that do not show but change a name
    // are refused, such as the zero-width space, the override that turns text right to left and
    // the soft hyphen: with them, two different names could look the same.
    const std::pair<std::string, bool> names[] = {
        {"Zoë Ångström", true}, {"Ann \xf0\x9f\x9a\x9a", true}, {"Ann\u200b", false},
        {"\u202eAnn", false},   {"Ann\u2066x", false},          {"Ann\u00ad", false},
        {"Ann\xc2\x85", false},
    };
    for (const auto& [name, isAccepted] : names) {
        const HttpResponse answer = http.Perform({address.Url("/v1/SetDisplayName"), address.pin,
                                                  ToJson(SetDisplayName{name}), bot.login.token});
        EXPECT_EQ(answer.status == 200, isAccepted) << name;
    }
}

TEST(WebServer, OneAccountsRowsStayBoundedHoweverMuchItSends) {
    const LocalServer server;
    Bot bot(server.Address());
    // The device with which the bot signed up is the first, so 99 of the 120 links succeed and Ask
    // throws for the other 21.
    int linked = 1;
    for (int i = 0; i < 120; ++i) {
        try {
            bot.Ask(LinkDevice{fmt::format("{:032}", i)});
            ++linked;
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(linked, 100);

    for (int i = 0; i < 2000; ++i) {
        // One change in four is 0, so 2,000 changes add 1,500. Each has a request id of its own.
        bot.Ask(ChangeCurrency{kMoney, i % 4 == 0 ? 0 : 1, std::to_string(i)});
    }
    const int64_t balance = bot.Ask(GetInventory{}).balances.at(kMoney);
    EXPECT_EQ(balance, 20'000 + 1500);
    // This id was the last one sent. Repeating it pays nothing, so it is still among the 1,000
    // changes that are kept.
    EXPECT_EQ(bot.Ask(ChangeCurrency{kMoney, 1, "1999"}).balance, balance) << "still known";

    server::Database database(server.Folder() / "server.db");
    server::Transaction db(database);
    EXPECT_EQ(db.Number("SELECT count(*) FROM currency_changes"), 1000);
    EXPECT_EQ(db.Number("SELECT count(*) FROM devices"), 100);
}

TEST(WebServer, EveryPaymentCountsOnceWhenTheServerIsKilledMidway) {
    const TemporaryFolder data;
    std::optional<ServerProcess> server(data.Path());
    const int port = server->address.port;
    Bot bot(server->address);

    std::atomic<bool> shouldStop = false;
    auto payments = std::async(std::launch::async, [&] {
        int paid = 0;
        while (!shouldStop) {
            for (bool isConfirmed = false; !isConfirmed;) {
                try {
                    // The same request id is sent until an answer comes. If a kill falls between
                    // the commit and the answer, the payment is made but not confirmed; the repeat
                    // then succeeds without paying again.
                    bot.Ask(ChangeCurrency{kMoney, 1, std::to_string(paid)});
                    isConfirmed = true;
                } catch (const std::runtime_error&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            ++paid;
        }
        return paid;
    });
    for (int kill = 0; kill < 5; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        // emplace destroys the old process object before it builds the new one. The folder and the
        // port stay the same, so the payments are still there and the bot finds the server where
        // it was.
        server.emplace(data.Path(), port);
    }
    shouldStop = true;
    // The flag is looked at only between payments, so the thread ends with its last payment
    // confirmed and `paid` is exact. This thread uses the bot again only after get(), when the
    // other has finished with it.
    const int paid = payments.get();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(bot.Ask(GetInventory{}).balances.at(kMoney), 20'000 + paid);
}

}  // namespace
}  // namespace quib
