#include "server/web/request_budget.h"

#include <chrono>
#include <optional>

#include <openssl/ssl.h>

#include "protocol/backend_messages.h"

namespace quib::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Well above the largest body, so that a body that is merely too long gets its error.
constexpr size_t kMaxBytes = 4 * backend::kMaxBodyBytes;
constexpr auto kMaxTime = std::chrono::seconds(15);

thread_local size_t bytesRead = 0;
thread_local std::optional<Clock::time_point> firstRead;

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

void RequestBudget::Enforce(SSL_CTX& context) {
    SSL_CTX_set_info_callback(&context, [](const SSL* connection, int event, int) {
        if (event & SSL_CB_HANDSHAKE_START)
            BIO_set_callback_ex(SSL_get_rbio(connection), WatchReads);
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
