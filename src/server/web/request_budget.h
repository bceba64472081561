/// Bounds the bytes and the time that one request may take to arrive, handshake and headers
/// included. The HTTP library bounds only the body and the gaps between reads, which lets a client
/// hold a connection for ever by dripping, or fill the memory with one endless header.
///
/// It also bounds the connections that one sender may hold open at once, so that idle ones from one
/// place cannot take every thread, and, once the server is busy, bounds them to a small share, so
/// that idle ones from many places cannot either. A connection beyond that is closed before its
/// handshake.
///
/// Each connection has a thread of its own, so these calls concern the calling thread's connection.
#pragma once

#include <cstddef>
#include <string>

#include <openssl/types.h>

namespace quib::server {

/// Who sends from a network address, for the limits: an IPv4 address, or the network of 64 bits of
/// an IPv6 one, which is what one household is given.
std::string SenderOf(const std::string& address);

class RequestBudget {
public:
    /// Makes every connection of this context fail its reads once its budget is spent.
    /// `whenBusy` is what a sender may hold while the server holds many connections in all.
    static void Enforce(SSL_CTX& context, size_t connectionsPerSender, size_t whenBusy);
    /// A request has been answered, and the next one starts afresh.
    static void Renew();
    /// Nothing more is read from this connection.
    static void Exhaust();
};

}  // namespace quib::server
