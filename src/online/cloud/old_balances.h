/// An earlier version of the game kept money and multiplier in the saved game, on the device and in
/// the cloud.
#pragma once

#include "platform/scene/handle.h"
#include "protocol/backend_messages.h"

namespace quib {

inline constexpr const char* kOldMoneyKey = "currencies.raduzuded.balance";
inline constexpr const char* kOldMultiplierKey = "currencies.multiplier.balance";
/// The store of the version before that had the same keys under this prefix.
inline constexpr const char* kOldStorePrefix = "store.";

/// Adds those balances to the account's currencies. The backend does it once for each account,
/// however often and from however many devices it is asked.
void ApplyOldCurrenciesToCloud(const Object& owner, const backend::TextMap& cloud);

}  // namespace quib
