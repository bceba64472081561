/// What a sender who forges his address can do to a server on loopback, where every address of
/// 127.0.0.0/8 reaches it.
#pragma once

namespace quib {

/// Asks the relay on this port to connect `each` times from each of `addresses` loopback addresses,
/// and never confirms: 52 bytes apiece, as the first datagram of an honest client.
void SendUnconfirmedConnects(int relayPort, int addresses, int each);

}  // namespace quib
