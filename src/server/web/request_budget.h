/// Bounds the bytes and the time that one request may take to arrive, handshake and headers
/// included. The HTTP library bounds only the body and the gaps between reads, which lets a client
/// hold a connection for ever by dripping, or fill the memory with one endless header.
///
/// It also bounds the connections that one network address may hold open at once, so that idle
/// ones from one place cannot take every thread. A connection beyond that is closed before its
/// handshake.
///
/// Each connection has a thread of its own, so these calls concern the calling thread's connection.
#pragma once

#include <cstddef>

#include <openssl/types.h>

namespace quib::server {

class RequestBudget {
public:
    /// Makes every connection of this context fail its reads once its budget is spent.
    static void Enforce(SSL_CTX& context, size_t connectionsPerAddress);
    /// A request has been answered, and the next one starts afresh.
    static void Renew();
    /// Nothing more is read from this connection.
    static void Exhaust();
};

}  // namespace quib::server
