/*
 * Puts the preference store through restarts, damaged and foreign files, a full disk and killed
 * writers, and checks what is kept, what is set aside and what the player is told. Most tests
 * follow one path: set values, close the application by resetting it, change the files, Restart,
 * then compare memory, disk, notice and log. The application must be closed before its files are
 * touched, as it holds them and may still have values to save. The last test instead forks a
 * writer and kills it at varied moments.
 */
#include "platform/preferences.h"

#include <csignal>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/installation.h"
#include "platform/random.h"
#include "platform/storage/preference_file.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to nothing. The hard one stays, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

class PreferencesTest : public RuntimeTest {
protected:
    const fs::path database = Files::DataFolder() / "preferences.db";
    const fs::path secrets = Files::DataFolder() / "installation.json";

    PreferenceValues OnDisk() const {
        // Reads the file itself rather than the values in memory. The fingerprint must match the
        // owner noted in the file, or the read throws.
        return ReadPreferenceFile(database, Installation::Current().Fingerprint());
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    // The explicit length keeps the zero byte, where a plain literal would stop. Quotes, that zero
    // and a byte that is not UTF-8 must all pass through SQL unchanged, as key and as value.
    const std::string awkward("'); DROP TABLE preferences; --\0\xFF", 32);
    const std::string installation = Installation::Current().ToJson();
    Preferences::SetInt("gone", 1);
    RunFrames(2);
    Preferences::DeleteKey("gone");
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("digits", "12");
    Preferences::SetString(awkward, awkward);
    EXPECT_EQ(Preferences::GetInt("int"), -7);

    Restart();

    EXPECT_EQ(OnDisk(), (PreferenceValues{
                            {"int", -7}, {"float", 3.0f}, {"digits", "12"}, {awkward, awkward}}));
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    // A string of digits is not turned into a number: the default comes back.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Installation::Current().ToJson(), installation);
    EXPECT_NE(Installation::Generate().cipher.key, Installation::Current().cipher.key);
    EXPECT_EQ(fs::status(secrets).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    EXPECT_THAT([] { Preferences second(Files::DataFolder()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The constructor that threw must not have taken the static calls away from the first copy.
    Preferences::SetInt("first copy", 1);
    EXPECT_TRUE(Preferences::HasKey("first copy"));
}

TEST_F(PreferencesTest, AnUnusableStoreIsSetAsideWholeAndThePlayerIsTold) {
    // In turn: no database at all, one cut short, and an empty file.
    const std::function<bool()> damages[] = {
        [&] { return Files::Write(database, std::string(5000, 'x')); },
        [&] { return Files::Write(database, Files::Read(database)->substr(0, 6000)); },
        [&] { return Files::Write(database, ""); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        Preferences::SetInt("money", number);
        application.reset();
        ASSERT_TRUE(damage());
        // Read after the damage, since it is the damaged file that must be found set aside, byte
        // for byte.
        const std::optional<std::string> oldFile = Files::Read(database);

        Restart();

        // The folders are numbered on from those already there, so each pass finds its own.
        const fs::path aside = Files::DataFolder() / fmt::format("set-aside-{}", number);
        EXPECT_FALSE(Preferences::HasKey("money"));
        EXPECT_TRUE(Files::Read(aside / "preferences.db") == oldFile);
        EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr(aside.string())));
        EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    }
}

TEST_F(PreferencesTest, ALostInstallationLosesOnlyWhatItsKeyEnciphered) {
    // The key file gone, unreadable as an installation, or replaced by a valid one with another
    // key.
    const std::function<bool()> losses[] = {
        [&] { return fs::remove(secrets); },
        [&] { return Files::Write(secrets, R"({"cipherKey": 3})"); },
        [&] { return Files::Write(secrets, Installation::Generate().ToJson()); },
    };
    int number = 0;
    for (const auto& lose : losses) {
        SCOPED_TRACE(++number);
        Preferences::SetInt("ZEre", 1);
        Preferences::SetString("Statistics", "12.5,3,0,0");
        Preferences::SetString("CurrentMoney",
                               ToBase64(Installation::Current().cipher.Encrypt("2500")));
        application.reset();
        ASSERT_TRUE(lose());
        const std::optional<std::string> oldFile = Files::Read(database);

        Restart();

        // Values stored in the clear outlive the key; CurrentMoney was enciphered with the lost
        // one and is dropped, though the copy set aside still has it.
        const PreferenceValues kept{{"ZEre", 1}, {"Statistics", "12.5,3,0,0"}};
        EXPECT_EQ(OnDisk(), kept);
        const fs::path aside = Files::DataFolder() / fmt::format("set-aside-{}", number);
        EXPECT_TRUE(Files::Read(aside / "preferences.db") == oldFile);
        const std::optional<std::string> notice = Preferences::TakeNotice();
        EXPECT_THAT(notice, Optional(HasSubstr("installation.json")));
        EXPECT_THAT(notice, Optional(HasSubstr(aside.string())));
        EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    }
}

TEST_F(PreferencesTest, AnEmptyFileIsANewGameOnlyOnTheFirstRun) {
    application.reset();
    // With no installation file either, this is a first run and the empty file is no loss. Where
    // an installation exists, the same empty file counts as damage and is set aside.
    fs::remove(secrets);
    ASSERT_TRUE(Files::Write(database, ""));

    Restart();

    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
    EXPECT_FALSE(fs::exists(Files::DataFolder() / "set-aside-1"));
}

/// Flips the lowest bit of one byte of the file.
void FlipBit(const fs::path& file, size_t offset) {
    std::string bytes = Files::Read(file).value();
    bytes.at(offset) ^= 1;
    ASSERT_TRUE(Files::Write(file, bytes));
}

TEST_F(PreferencesTest, AFlippedBitInTheHeaderLosesNothing) {
    // SQLite keeps the user version in bytes 60 to 63, highest first, so flipping the lowest bit
    // of byte 63 changes the owner by one: 1000 would read as 1001.
    constexpr size_t kOwnerByte = 63;  // The last of the header's user version.
    Preferences::SetInt("ZEre", 1);
    for (const char* key : {"CurrentMoney", "LevelUnlocks", "ZEreUpgradeUnlocks"}) {
        Preferences::SetString(key, ToBase64(Installation::Current().cipher.Encrypt(key)));
    }
    const int owner = Installation::Current().Fingerprint();
    application.reset();
    const PreferenceValues before = ReadPreferenceFile(database, owner);
    FlipBit(database, kOwnerByte);
    // Makes sure that the flip did change the owner, without which the rest would prove nothing.
    ASSERT_THROW(ReadPreferenceFile(database, owner), ForeignPreferenceFile);

    Restart();

    // The owner no longer matches, yet the enciphered values were made with the present key, so
    // none may be dropped as they are when the key is lost.
    EXPECT_EQ(OnDisk(), before);
    const std::optional<std::string> notice = Preferences::TakeNotice();
    EXPECT_THAT(notice, Optional(HasSubstr("header")));
    EXPECT_THAT(notice, Optional(testing::Not(HasSubstr("installation.json"))));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    EXPECT_FALSE(fs::exists(Files::DataFolder() / "set-aside-1"));
}

TEST_F(PreferencesTest, ASaveOfANewerVersionIsPlayedAndLeftAsItIs) {
    Preferences::SetInt("ZEre", 1);
    application.reset();
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    // An extra column stands in for the layout of a later version.
    sqlite3_exec(connection, "ALTER TABLE preferences ADD COLUMN changed", nullptr, nullptr,
                 nullptr);
    sqlite3_close(connection);
    const std::optional<std::string> newer = Files::Read(database);

    Restart();

    EXPECT_EQ(Preferences::GetInt("ZEre"), 1);
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("newer version")));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    Preferences::SetInt("ZEre", 2);
    // Time enough for a save to be tried: the new value may live in memory, but must bring neither
    // a second notice nor a change to the file.
    RunSeconds(5);
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
    application.reset();
    EXPECT_TRUE(Files::Read(database) == newer);
    Restart();
    TakeLog(LogLevel::Failure);
}

/// Kills a writer of the file half-way through a commit, as if the game had been killed.
void LeaveHotJournal(const fs::path& database) {
    if (fork() == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(database.c_str(), &connection);
        // A cache of one page makes the change reach the file before the commit.
        sqlite3_exec(connection,
                     "PRAGMA cache_size = 1; BEGIN; UPDATE preferences SET value = 'torn'", nullptr,
                     nullptr, nullptr);
        // Leaves without commit or close, so the journal stays beside a half-changed file for the
        // next one who opens it to roll back.
        _exit(0);
    }
    // The child must have ended, and its locks with it, before the file is opened again.
    wait(nullptr);
}

TEST_F(PreferencesTest, ASaveThatCannotBeReadNowIsLeftAsItIsAndNothingIsSaved) {
    const std::function<void()> troubles[] = {
        [&] {
            // A folder in its place makes the installation file present but unreadable, which must
            // not be taken for a lost one.
            fs::rename(secrets, Files::DataFolder() / "moved");
            fs::create_directory(secrets);
        },
        [&] { LeaveHotJournal(database); },
    };
    const std::function<void()> remedies[] = {
        [&] {
            fs::remove(secrets);
            fs::rename(Files::DataFolder() / "moved", secrets);
        },
        [] {},
    };
    // About 20 kB of values spread over several pages, so that the update in LeaveHotJournal
    // overflows its cache of one page.
    for (int i = 0; i < 200; ++i)
        Preferences::SetString(fmt::format("{}", i), std::string(100, 'v'));
    for (size_t trouble = 0; trouble < std::size(troubles); ++trouble) {
        SCOPED_TRACE(trouble);
        Restart();
        // Restart has saved whatever was pending, so this is the state that must be found again
        // after the trouble.
        const PreferenceValues before = OnDisk();
        application.reset();
        troubles[trouble]();
        {
            const FullDisk readOnly;  // Rolling the journal back is a write.
            Restart();
            EXPECT_FALSE(Preferences::HasKey("7"));
            EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("not saved")));
            EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
            // Played on with, but never to reach the disk: saving over a file that could not be
            // read would destroy it.
            Preferences::SetString("7", "new game");
            RunSeconds(5);
        }
        application.reset();
        // The journal needs no remedy: once the disk can be written to, the next start rolls it
        // back.
        remedies[trouble]();
        Restart();
        EXPECT_EQ(OnDisk(), before);
        EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
        EXPECT_FALSE(fs::exists(Files::DataFolder() / "set-aside-1"));
    }
}

TEST_F(PreferencesTest, AStaleWriteAheadLogIsNeverApplied) {
    Preferences::SetInt("money", 100);
    application.reset();
    const fs::path old = Files::DataFolder() / "old.db";
    // The copy is taken at 100, before the real file goes on to 250, so the log made from it below
    // belongs to an older state.
    fs::copy_file(database, old);
    Restart();
    Preferences::SetInt("money", 250);
    application.reset();

    // An older copy of the file with a change of its own, in a log that was never checkpointed.
    sqlite3* connection = nullptr;
    sqlite3_open(old.c_str(), &connection);
    sqlite3_exec(connection, "PRAGMA journal_mode = WAL; UPDATE preferences SET value = 7", nullptr,
                 nullptr, nullptr);
    // Closing the last connection would otherwise move the log into old.db and delete it, leaving
    // nothing to rename.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(connection);
    // SQLite finds a log by its name alone, so under this one it would be taken for the database's
    // own.
    fs::rename(fs::path(old.string() + "-wal"), database.string() + "-wal");

    Restart();

    // Neither the 7 from the log nor the 100 it was based on.
    EXPECT_EQ(Preferences::GetInt("money"), 250);
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"money", 250}}));
    EXPECT_TRUE(fs::exists(Files::DataFolder() / "set-aside-1" / "preferences.db-wal"));
}

TEST_F(PreferencesTest, WithoutTheLockTheGameDoesNotRun) {
    // No lock file can be made inside a plain file, and the constructor must throw rather than go
    // on without one.
    const fs::path notAFolder = Files::DataFolder() / "file";
    ASSERT_TRUE(Files::Write(notAFolder, "x"));
    EXPECT_THAT([&] { Preferences second(notAFolder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be locked")));
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastSaveAndSavingResumes) {
    Preferences::SetInt("money", 100);
    application.reset();
    {
        const FullDisk fullDisk;
        Restart();
        EXPECT_EQ(Preferences::GetInt("money"), 100);
        Preferences::SetInt("money", 40);
        Preferences::SetInt("truck", 1);
        RunFrames();
        Preferences::SetInt("money", 55);
        // Saving fails over and over in this time, yet only one failure may be logged below.
        RunSeconds(10);
    }
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"money", 100}}));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("cannot be saved")));

    RunSeconds(4);

    // Both changes waited in memory and go out together once there is room: money with its last
    // value, 55 rather than 40.
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"money", 55}, {"truck", 1}}));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("saved again")));
}

// With 500 characters a value, a frame writes some 20 kB, so its commit takes long enough for a
// kill to land inside it.
constexpr int kKeysPerFrame = 40;

std::string ValueOfFrame(int frame) {
    return fmt::format("{:500}", frame);
}

[[noreturn]] void SaveFramesForever(const fs::path& folder) {
    Preferences preferences(folder);
    // Goes on from the last frame saved, so the numbers rise across the kills and a step back
    // would show.
    for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Preferences::SetString(std::to_string(key), ValueOfFrame(frame));
        }
        Preferences::SetInt("frame", frame);
        preferences.Commit();
    }
}

/// Returns how long it took until the file changed, and gives up after a while.
std::chrono::duration<float> WaitForWrite(const fs::path& file) {
    using namespace std::chrono;
    std::error_code missing;
    // For a file that does not exist this yields a fixed earliest time instead of throwing, so its
    // creation counts as a change too.
    const auto before = fs::last_write_time(file, missing);
    const auto start = steady_clock::now();
    while (fs::last_write_time(file, missing) == before && steady_clock::now() - start < 5s) {
        std::this_thread::sleep_for(200us);
    }
    return steady_clock::now() - start;
}

// The parent writes nothing, so it has no worker threads to lose in a fork.
TEST(PreferencesKilled, ReopenToAWholeFrame) {
    constexpr int kKills = 20;
    const TemporaryFolder folder;
    // Written before the first fork, so that parent and children share one installation.
    ASSERT_TRUE(
        Files::Write(folder.Path() / "installation.json", Installation::Generate().ToJson()));
    Random random(1);
    int lastFrame = 0;
    for (int kills = 0; kills < kKills; ++kills) {
        const pid_t child = fork();
        if (child == 0) SaveFramesForever(folder.Path());
        // Going by how long the first write took, the kills fall all over a commit on any disk.
        const auto untilWrite = WaitForWrite(folder.Path() / "preferences.db");
        // From no time to twice the measured one: if the first write took 3 ms, the kill comes 0
        // to 6 ms after it.
        std::this_thread::sleep_for(untilWrite * random.Range(0, 2));
        kill(child, SIGKILL);
        // Until the child has been waited for, it may still hold the lock that the reopening
        // needs.
        waitpid(child, nullptr, 0);

        const Preferences reopened(folder.Path());
        ASSERT_EQ(Preferences::TakeNotice(), std::nullopt);
        const int frame = Preferences::GetInt("frame");
        ASSERT_GE(frame, lastFrame);
        for (int key = 0; key < kKeysPerFrame; ++key) {
            // If the kill came before the first commit, frame is 0 and the missing keys read as
            // frame 0. A key from another frame would mean a torn commit.
            ASSERT_EQ(Preferences::GetString(std::to_string(key), ValueOfFrame(0)),
                      ValueOfFrame(frame));
        }
        lastFrame = frame;
    }
    // Without a single saved frame the comparisons above would hold for an empty store.
    EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace quib
