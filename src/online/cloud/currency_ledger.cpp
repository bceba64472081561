#include "online/cloud/currency_ledger.h"

#include "online/sign_in/sign_in_errors.h"
#include "persistence/game_saves.h"
#include "persistence/saved_fields.h"
#include "platform/backend.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "protocol/backend_messages.h"

namespace quib {
namespace {

using backend::ErrorCode;

constexpr float kRetryDelay = 15;  ///< s.
constexpr auto kForm = GameSaves::SaveType::Enciphered;

std::string KeyOf(const std::string& currency) {
    return "Ledger" + currency;
}

constexpr size_t kSeriesDigits = 32;
constexpr const char* kCurrencies[] = {backend::kMoney, backend::kMultiplier};

std::string NewSeries() {
    return Md5Hex(SecureRandom::Bytes(16));
}

int ToBalance(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void CurrencyLedger::Awake() {
    for (const Purse& purse : purses) {
        // Read first, which stores the balance of a new game, so that one missing later is found.
        const int balance = purse.get();
        // When what the backend confirmed is not known, nothing local counts as still to send.
        pages.push_back(LoadPage(purse.currency, purse.startingBalance)
                            .value_or(Page{NewSeries(), 0, balance}));
    }
    // Only once all are read, for a new game is one that has none.
    for (size_t i = 0; i < pages.size(); ++i) Save(i);
}

std::optional<CurrencyLedger::Page> CurrencyLedger::ReadPage(const std::string& key,
                                                             const std::string& text) {
    return ParseSaved(key, text, ',', std::optional<Page>(), [](const SavedFields& fields) {
        const std::string& series = fields.Text(0);
        if (series.size() != kSeriesDigits ||
            !std::ranges::all_of(series, [](char c) { return std::isxdigit(c) != 0; })) {
            throw DamagedSave();
        }
        const int requests = fields.Int(1, 0);
        // A page saved before it told where its balance came from had it from the backend if it
        // had any answer.
        const bool isOld = fields.Count() == 3;
        return std::optional<Page>(Page{series, requests, fields.Int(2, 0),
                                        isOld ? requests > 0 : fields.Bool(3),
                                        !isOld && fields.Bool(4)});
    });
}

std::optional<CurrencyLedger::Page> CurrencyLedger::LoadPage(const std::string& currency,
                                                             int startingBalance) {
    const std::string key = KeyOf(currency);
    const std::optional<std::string> saved = GameSaves::LoadText(key, kForm);
    if (const std::optional<Page> page = ReadPage(key, saved.value_or(""))) {
        GameSaves::KeepCopy(key, *saved);
        return page;
    }
    // Every game stores the pages of both currencies as it first starts.
    const bool isNewGame = !IsDamagedSave(key) && !std::ranges::any_of(kCurrencies, [](auto other) {
        return Preferences::HasKey(KeyOf(other));
    });
    if (isNewGame) return Page{NewSeries(), 0, startingBalance};
    ReportDamagedSave(key, saved.value_or(""));
    const std::string kept = GameSaves::FindKeptCopy(key).value_or("");
    if (const std::optional<Page> page = ReadPage(key + "Kept", kept)) {
        SavePage(currency, *page);
        TellOfDamagedSave(key,
                          "The record of what the server has confirmed of your money was "
                          "damaged. It has come back from the copy kept beside it.");
        return page;
    }
    TellOfDamagedSave(key,
                      "The record of what the server has confirmed of your money is damaged. "
                      "Nothing is sent for it: once you are signed in, your money and "
                      "multiplier are what the server holds.");
    return std::nullopt;
}

void CurrencyLedger::SavePage(const std::string& currency, const Page& page) {
    const std::string text =
        fmt::format("{},{},{},{},{}", page.series, page.requests, page.confirmed,
                    BoolText(page.isFromBackend), BoolText(page.isLost));
    GameSaves::SaveText(KeyOf(currency), text, kForm);
    GameSaves::KeepCopy(KeyOf(currency), text);
}

void CurrencyLedger::Save(size_t index) const {
    SavePage(purses[index].currency, pages[index]);
}

std::pair<int, bool> CurrencyLedger::Recover(const std::string& currency) {
    const Handle<CurrencyLedger> ledger = Instance();
    Page stored;
    Page* page = &stored;
    if (ledger && ledger->pages.size() == ledger->purses.size()) {
        for (size_t i = 0; i < ledger->purses.size(); ++i) {
            if (ledger->purses[i].currency == currency) page = &ledger->pages[i];
        }
    }
    // A page that is lost too has nothing confirmed.
    if (page == &stored) stored = LoadPage(currency, 0).value_or(Page{NewSeries()});
    if (page->isFromBackend && !page->isLost) return {page->confirmed, true};
    // From nothing, so that what is earned or spent from now on is still sent.
    page->confirmed = 0;
    page->isFromBackend = false;
    page->isLost = true;
    page->isStale = true;
    SavePage(currency, *page);
    return {0, false};
}

bool CurrencyLedger::HasConfirmed(const std::string& currency) {
    if (const Handle<CurrencyLedger> ledger = Instance();
        ledger && ledger->pages.size() == ledger->purses.size()) {
        for (size_t i = 0; i < ledger->purses.size(); ++i) {
            if (ledger->purses[i].currency == currency) return ledger->pages[i].isFromBackend;
        }
    }
    const std::optional<Page> page = LoadPage(currency, 0);
    return page && page->isFromBackend;
}

bool CurrencyLedger::IsOpen() const {
    return Backend::IsLoggedIn() && openFor == Backend::PlayerId();
}

void CurrencyLedger::Open() {
    openFor = Backend::PlayerId();
    Settle();
}

void CurrencyLedger::StartOver() {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].isLost) pages[i].confirmed = purses[i].startingBalance;
        pages[i].isFromBackend = false;
        pages[i].isStale = true;
        Save(i);
    }
}

void CurrencyLedger::DropUnconfirmed() {
    for (size_t i = 0; i < pages.size(); ++i) {
        purses[i].set(pages[i].confirmed);
        // A request whose answer was lost is in the cloud's balance. Asking about it again would
        // show it as a difference, and undo it.
        pages[i].series = NewSeries();
        pages[i].isStale = true;
        Save(i);
    }
}

void CurrencyLedger::Settle() {
    const Handle<CurrencyLedger> ledger = Instance();
    if (ledger && !ledger->isBusy) ledger->SendNext();
}

void CurrencyLedger::Refresh(std::function<void()> done) {
    const Handle<CurrencyLedger> ledger = Instance();
    if (!ledger || !ledger->IsOpen()) return done();
    for (Page& page : ledger->pages) page.isStale = true;
    ledger->waiting.push_back(std::move(done));
    Settle();
}

void CurrencyLedger::SendNext() {
    const auto differenceOf = [this](size_t i) {
        return int64_t{purses[i].get()} - pages[i].confirmed;
    };
    size_t index = 0;
    while (index < pages.size() && !pages[index].isStale && differenceOf(index) == 0) ++index;
    if (index == pages.size() || !IsOpen()) return Finish();

    isBusy = true;
    if (pages[index].isLost) return TrimToFit(index);
    Page& page = pages[index];
    // Until it is answered, this request may or may not have been carried out.
    page.isStale = true;
    const auto onSuccess = [this, index](const backend::CurrencyChange& change) {
        ++pages[index].requests;
        Confirm(index, change.balance, change.balanceChange);
    };
    const auto onError = [this, index](const backend::Error& error) {
        OnBackendError(error);
        const bool doesNotFit =
            error.code == ErrorCode::InsufficientFunds || error.code == ErrorCode::BalanceTooHigh;
        doesNotFit ? TrimToFit(index) : Finish();
    };
    const std::string requestId =
        fmt::format("{}-{}-{}", page.series, purses[index].currency, page.requests);
    Backend::Send(this,
                  backend::ChangeCurrency{purses[index].currency, differenceOf(index), requestId},
                  onSuccess, onError);
}

void CurrencyLedger::Confirm(size_t index, int64_t balance, int64_t applied) {
    const Purse& purse = purses[index];
    if (purse.currency == backend::kMoney && applied > 0) Log::Info("GC money added: {}", applied);
    if (purse.currency == backend::kMoney && applied < 0) Log::Info("Money removed: {}", applied);
    Page& page = pages[index];
    const int64_t stillToSend = int64_t{purse.get()} - page.confirmed - applied;
    page.confirmed = ToBalance(balance);
    page.isFromBackend = true;
    page.isLost = false;
    page.isStale = false;
    purse.set(ToBalance(balance + stillToSend));
    Save(index);
    SendNext();
}

/// Takes the backend's balance, with what changed here since the last confirmed one on top. That
/// is what remains when another device has spent the same money, and what a lost balance becomes.
void CurrencyLedger::TrimToFit(size_t index) {
    const auto onSuccess = [this, index](backend::Inventory inventory) {
        Confirm(index, inventory.balances[purses[index].currency], 0);
    };
    Backend::Send(this, backend::GetInventory{}, onSuccess,
                  [this](const backend::Error&) { Finish(); });
}

void CurrencyLedger::Finish() {
    isBusy = false;
    if (IsOpen() && !retry.IsRunning() && std::ranges::any_of(pages, &Page::isStale)) {
        retry = After(kRetryDelay, Settle);
    }
    for (const std::function<void()>& done : std::exchange(waiting, {})) done();
}

}  // namespace quib
