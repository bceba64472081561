#pragma once

namespace quib {

/// The numbers travel in the remote calls between players.
enum class ObjectiveType { ChallengeGate = 0, TimedGate = 1, Secret = 2, Collectable = 3 };

}  // namespace quib
