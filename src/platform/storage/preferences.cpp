/*
 * Holds the preferences in memory and saves their changes through a Job. A setter updates `values`
 * and notes the change in `waiting`; Commit moves what waits into `writing` and starts the writer,
 * and a later call collects its outcome. There is at most one writer at a time. The constructor
 * reads the save folder, turns what went wrong into notices for the player and saves once before
 * it sets `current`, without which the static calls throw.
 */
#include "platform/preferences.h"

#include <deque>

#include "platform/clock.h"
#include "platform/jobs.h"
#include "platform/log.h"
#include "platform/storage/save_folder.h"

namespace quib {
namespace {

constexpr double kRetrySeconds = 3;

}  // namespace

// The writer's job holds a pointer to this object, so it must neither move nor go away while a job
// runs. The unique_ptr keeps it in place, and WriteNow in the destructor waits for the job.
struct Preferences::State {
    SaveFolder folder;  ///< Only the writer changes it.
    PreferenceValues values;
    PreferenceChanges waiting;  ///< Changed since the last write began.
    PreferenceChanges writing;  ///< The writer's, until it is done.
    std::optional<Job> writer;
    std::optional<double> retryTime;  ///< Real time; set while the disk refuses.
    std::deque<std::string> notices;

    explicit State(const std::filesystem::path& path) : folder(path) {}

    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto found = values.find(key);
        // A value of another type counts as missing: a key that holds the int 5 has no float.
        if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }

    void Set(std::string_view key, PreferenceValue value) {
        // An existing entry is left alone by `emplace`, so the next line compares with the old
        // value. The type counts as well: int 1 and float 1 differ, and the change is stored.
        const auto [entry, isNew] = values.emplace(key, value);
        if (!isNew && entry->second == value) return;
        entry->second = value;
        waiting.insert_or_assign(entry->first, std::move(value));
    }

    void ReportTrouble(std::string notice, std::string_view cause) {
        Log::Failure("{} ({})", notice, cause);
        notices.push_back(std::move(notice));
    }

    void BeginWrite() {
        // A folder in need of repair is written even when no preference has changed.
        if (waiting.empty() && !folder.NeedsRepair()) return;
        // From here on the job reads `writing` while the game goes on changing `waiting`, so no
        // lock is needed. `writing` must be left alone until FinishWrite.
        writing = std::exchange(waiting, {});
        writer.emplace([this] { folder.Write(writing); });
    }

    void FinishWrite() {
        if (!writer) return;
        try {
            // The exchange empties `writer` before the wait, so that it is empty even when the
            // wait throws the job's failure.
            std::exchange(writer, std::nullopt)->Wait();
            if (retryTime) notices.push_back("Your progress is being saved again.");
            retryTime.reset();
        } catch (const std::exception& error) {
            // With volume 3 waiting, and volume 2 and coins 5 in the failed write, volume 3 and
            // coins 5 are tried next.
            waiting.merge(writing);  // Where both have a key, the newer change stays.
            // `retryTime` also tells whether the last write failed, so the player hears of a run
            // of failures once. It must be set only after this test.
            if (!retryTime) {
                ReportTrouble(
                    "Your progress cannot be saved: the disk is full or read-only. "
                    "The last save is safe, and the game keeps trying.",
                    error.what());
            }
            retryTime = Time::RealNow() + kRetrySeconds;
        }
    }

    // Blocks until the write is done or has failed, and pays no heed to `retryTime`. The first
    // FinishWrite returns the changes of a failed write to `waiting`, so that BeginWrite takes
    // them along.
    void WriteNow() {
        FinishWrite();
        BeginWrite();
        FinishWrite();
    }
};

Preferences::Preferences(const std::filesystem::path& folder)
    : state(std::make_unique<State>(folder)) {
    // The names are bound by position, so they must keep to the order of the members that Read
    // returns.
    auto [values, loss, isInstallationLost, unreadable, repaired, newer] = state->folder.Read();
    state->values = std::move(values);
    const std::string aside = state->folder.AsideFolder().string();
    // `loss` must be set whenever this flag is, as it is dereferenced below.
    if (isInstallationLost) {
        // The new file must hold them all, not only what changes.
        for (const auto& [key, value] : state->values) state->waiting.emplace(key, value);
        state->ReportTrouble(
            fmt::format("installation.json, which holds the key to your saved game, is missing or "
                        "is not the one that the game was saved with. What it had enciphered is "
                        "lost, such as your money and progress; your trucks, statistics and "
                        "settings are kept. The old files are kept in {}.",
                        aside),
            *loss);
    } else if (loss) {
        state->ReportTrouble(fmt::format("Your saved game could not be read, so this is a new one. "
                                         "The old files are kept in {}.",
                                         aside),
                             *loss);
    }
    if (repaired) {
        state->ReportTrouble(
            "A field in the header of your saved game was damaged. It has been "
            "put right, and nothing was lost.",
            *repaired);
    }
    if (newer) {
        state->ReportTrouble(
            "Your saved game was made by a newer version of the game. You can "
            "play it here, but nothing is saved, so that it stays as it is; "
            "install the newer version to go on with it.",
            *newer);
    }
    if (unreadable) {
        state->ReportTrouble(
            fmt::format("Your saved game cannot be read just now, so this game is not saved: {}. "
                        "Nothing of it has been changed. Put that right and start the game again.",
                        *unreadable),
            *unreadable);
    }
    // New secrets must be on the disk before a server or a cache comes to rely on them.
    state->WriteNow();
    current = state.get();
}

Preferences::~Preferences() {
    state->WriteNow();
    current = nullptr;
}

void Preferences::Commit() {
    // Never waits for the disk: while a write is under way, changes gather in `waiting` for a
    // later call.
    if (state->writer && !state->writer->IsDone()) return;
    state->FinishWrite();
    // FinishWrite may just have set the retry time. After a failure noticed at second 10, no call
    // before second 13 starts a write.
    if (Time::RealNow() >= state->retryTime.value_or(0)) state->BeginWrite();
}

Preferences::State& Preferences::Current() {
    if (!current) throw std::logic_error("the preferences are not open");
    return *current;
}

// The installation belongs to the save folder, so this too throws std::logic_error while no
// preferences are open.
const Installation& Installation::Current() {
    return Preferences::Current().folder.GetInstallation();
}

bool Preferences::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // The copy is made before the entry is erased, so `key` may even be a view of that entry's own
    // name. Deleting a key that does not exist queues nothing.
    const std::string name(key);
    if (Current().values.erase(name) > 0) Current().waiting.insert_or_assign(name, std::nullopt);
}

void Preferences::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Current().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Current().Set(key, std::move(value));
}

std::optional<int> Preferences::FindInt(std::string_view key) {
    return Current().Find<int>(key);
}

std::optional<float> Preferences::FindFloat(std::string_view key) {
    return Current().Find<float>(key);
}

std::optional<std::string> Preferences::FindString(std::string_view key) {
    return Current().Find<std::string>(key);
}

// The fallback is also returned when the key holds another type, and it is not stored.
int Preferences::GetInt(std::string_view key, int fallback) {
    return FindInt(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return FindFloat(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return FindString(key).value_or(std::move(fallback));
}

void Preferences::Tell(std::string notice) {
    std::deque<std::string>& notices = Current().notices;
    // A notice is held back only while the same text is still queued; once taken, it can be told
    // again.
    if (std::ranges::find(notices, notice) == notices.end()) notices.push_back(std::move(notice));
}

void Preferences::Withdraw(std::string_view notice) {
    // The text must match exactly, and a notice that TakeNotice has already handed out is not
    // affected.
    std::erase(Current().notices, notice);
}

std::optional<std::string> Preferences::TakeNotice() {
    std::deque<std::string>& notices = Current().notices;
    if (notices.empty()) return std::nullopt;
    // The oldest notice comes out first, one for each call.
    std::string notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

}  // namespace quib
