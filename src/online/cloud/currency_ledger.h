/// Carries the player's earnings and spending to the backend, each exactly once.
///
/// For each currency it saves the balance that the backend last confirmed. What the local balance
/// differs from that is still to be sent, whether it arose a moment ago or during a week offline.
/// The id of a request is the number of requests confirmed before it. So one whose answer was lost,
/// even with the program, is sent again under the same id, and the backend then tells what it did
/// the first time instead of doing it again.
///
/// A local balance that is damaged is never turned into a change. It goes back to the balance that
/// the backend last confirmed; or, when the backend has confirmed none, to nothing, and the
/// backend's own balance, with what changed here since, takes its place as soon as it can be read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/singleton.h"

namespace quib {

class CurrencyLedger : public Singleton<CurrencyLedger> {
public:
    /// A local balance.
    struct Purse {
        std::string currency;
        int startingBalance = 0;  ///< What a player has who has neither earned nor spent.
        std::function<int()> get;
        std::function<void(int)> set;
    };

    std::vector<Purse> purses;

    /// Call after a local change. Nothing is sent until the cloud sync has opened the ledger.
    static void Settle();
    /// The saved balance of a purse could not be read. Returns what it is to be instead, and
    /// whether the backend confirmed that; works also before the ledger wakes.
    static std::pair<int, bool> Recover(const std::string& currency);
    /// Whether the backend has confirmed a balance of this currency, which is then always stored.
    static bool HasConfirmed(const std::string& currency);
    /// Also fetches the balances, which another device may have changed. `done` runs however that
    /// ends, and at once while signed out.
    static void Refresh(std::function<void()> done);

    /// For the player who is signed in, once it is clear which copy of his game counts.
    void Open();
    /// The backend has heard of nothing that happened on this device.
    void StartOver();
    /// Forgets what was not confirmed, when the saved game in which it happened is replaced.
    void DropUnconfirmed();
    bool IsBusy() const { return isBusy; }

    void Awake() override;

private:
    struct Page {
        std::string series;  ///< Random, to keep this ledger's request ids apart from any other's.
        int requests = 0;    ///< Confirmed so far.
        int confirmed = 0;
        bool isFromBackend = false;  ///< Whether `confirmed` is a balance that the backend told.
        /// The local balance was lost, so the backend's is to be taken rather than changed.
        bool isLost = false;
        bool isStale = true;  ///< The backend must be asked even if there is no difference.
    };

    static std::optional<Page> ReadPage(const std::string& key, const std::string& text);
    /// Nothing when the page is lost, in a game that had one, together with the copy kept beside
    /// it; the player has then been told.
    static std::optional<Page> LoadPage(const std::string& currency, int startingBalance);
    static void SavePage(const std::string& currency, const Page& page);
    bool IsOpen() const;
    void Save(size_t index) const;
    void SendNext();
    void Confirm(size_t index, int64_t balance, int64_t applied);
    void TrimToFit(size_t index);
    void Finish();

    std::vector<Page> pages;  ///< One for each purse.
    std::string openFor;      ///< A player id.
    std::vector<std::function<void()>> waiting;
    RoutineHandle retry;
    bool isBusy = false;
};

}  // namespace quib
