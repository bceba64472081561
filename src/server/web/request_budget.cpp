#include "server/web/request_budget.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "protocol/backend_messages.h"

namespace quib::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Well above the largest body, so that a body that is merely too long gets its error.
constexpr size_t kMaxBytes = 4 * backend::kMaxBodyBytes;
constexpr auto kMaxTime = std::chrono::seconds(15);

thread_local size_t bytesRead = 0;
thread_local std::optional<Clock::time_point> firstRead;

/// Beyond this many connections in all, a sender that holds its share already gets no more. A
/// quarter of what the server serves at once, so that senders without number still leave room.
constexpr size_t kBusyConnections = 1000;

/// The connections open from each sender.
class Seats {
public:
    /// False when the sender has all that it may have.
    bool Take(const std::string& sender, size_t limit, size_t whenBusy) {
        const std::scoped_lock lock(mutex);
        size_t& taken = bySender[sender];
        if (taken >= limit || (total >= kBusyConnections && taken >= whenBusy)) {
            if (taken == 0) bySender.erase(sender);
            return false;
        }
        ++taken;
        ++total;
        return true;
    }
    void Give(const std::string& sender) {
        const std::scoped_lock lock(mutex);
        --total;
        if (--bySender[sender] == 0) bySender.erase(sender);
    }

private:
    std::mutex mutex;
    std::map<std::string, size_t> bySender;
    size_t total = 0;
};

Seats seats;
size_t seatsPerSender = 0;
size_t seatsWhenBusy = 0;

/// The calling thread's connection's seat, which it gives back when the thread ends.
struct Seat {
    std::optional<std::string> address;

    ~Seat() {
        if (address) seats.Give(*address);
    }
};
thread_local Seat seat;

std::string AddressOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return "";
    char text[INET6_ADDRSTRLEN] = "";
    const void* host =
        peer.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(peer).sin6_addr)
            : &reinterpret_cast<sockaddr_in&>(peer).sin_addr;
    inet_ntop(peer.ss_family, host, text, sizeof text);
    return SenderOf(text);
}

void TakeSeat(const SSL& connection) {
    if (seat.address) return;
    std::string address = AddressOf(SSL_get_fd(&connection));
    if (seats.Take(address, seatsPerSender, seatsWhenBusy)) {
        seat.address = std::move(address);
    } else {
        RequestBudget::Exhaust();
    }
}

long WatchReads(BIO*, int operation, const char*, size_t, int, long, int result, size_t* count) {
    if (operation == BIO_CB_READ) {
        if (!firstRead) firstRead = Clock::now();
        if (bytesRead > kMaxBytes || Clock::now() - *firstRead > kMaxTime) return -1;
    } else if (operation == (BIO_CB_READ | BIO_CB_RETURN) && result > 0) {
        bytesRead += *count;
    }
    return result;
}

}  // namespace

std::string SenderOf(const std::string& address) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return address.substr(address.rfind(':') + 1);
    std::fill(bytes.s6_addr + 8, bytes.s6_addr + 16, 0);
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return std::string(text) + "/64";
}

void RequestBudget::Enforce(SSL_CTX& context, size_t connectionsPerSender, size_t whenBusy) {
    seatsPerSender = connectionsPerSender;
    seatsWhenBusy = whenBusy;
    SSL_CTX_set_info_callback(&context, [](const SSL* connection, int event, int) {
        if (event & SSL_CB_HANDSHAKE_START) {
            BIO_set_callback_ex(SSL_get_rbio(connection), WatchReads);
            TakeSeat(*connection);
        }
    });
}

void RequestBudget::Renew() {
    bytesRead = 0;
    firstRead.reset();
}

void RequestBudget::Exhaust() {
    bytesRead = kMaxBytes + 1;
}

}  // namespace quib::server
