#include "platform/preferences.h"

#include <csignal>
#include <thread>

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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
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
        return ReadPreferenceFile(database, Installation::Current().Fingerprint());
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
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
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Installation::Current().ToJson(), installation);
    EXPECT_NE(Installation::Generate().cipher.key, Installation::Current().cipher.key);
    EXPECT_EQ(fs::status(secrets).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    EXPECT_THAT([] { Preferences second(Files::DataFolder()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    Preferences::SetInt("first copy", 1);
    EXPECT_TRUE(Preferences::HasKey("first copy"));
}

TEST_F(PreferencesTest, AnUnusableStoreIsSetAsideWholeAndThePlayerIsTold) {
    const std::function<bool()> mishaps[] = {
        [&] { return Files::Write(database, std::string(5000, 'x')); },
        [&] { return Files::Write(database, Files::Read(database)->substr(0, 6000)); },
        [&] { return fs::remove(secrets); },
        [&] { return Files::Write(secrets, R"({"cipherKey": 3})"); },
        [&] { return Files::Write(secrets, Installation::Generate().ToJson()); },
    };
    int number = 0;
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(++number);
        Preferences::SetInt("money", number);
        application.reset();
        ASSERT_TRUE(mishap());
        const std::optional<std::string> oldFile = Files::Read(database);

        Restart();

        const fs::path aside = Files::DataFolder() / fmt::format("set-aside-{}", number);
        EXPECT_FALSE(Preferences::HasKey("money"));
        EXPECT_TRUE(Files::Read(aside / "preferences.db") == oldFile);
        EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr(aside.string())));
        EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    }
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
        RunSeconds(10);
    }
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"money", 100}}));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("cannot be saved")));

    RunSeconds(4);

    EXPECT_EQ(OnDisk(), (PreferenceValues{{"money", 55}, {"truck", 1}}));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("saved again")));
}

constexpr int kKeysPerFrame = 40;

std::string ValueOfFrame(int frame) {
    return fmt::format("{:500}", frame);
}

[[noreturn]] void SaveFramesForever(const fs::path& folder) {
    Preferences preferences(folder);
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
    ASSERT_TRUE(
        Files::Write(folder.Path() / "installation.json", Installation::Generate().ToJson()));
    Random random(1);
    int lastFrame = 0;
    for (int kills = 0; kills < kKills; ++kills) {
        const pid_t child = fork();
        if (child == 0) SaveFramesForever(folder.Path());
        // Going by how long the first write took, the kills fall all over a commit on any disk.
        const auto untilWrite = WaitForWrite(folder.Path() / "preferences.db");
        std::this_thread::sleep_for(untilWrite * random.Range(0, 2));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Preferences reopened(folder.Path());
        ASSERT_EQ(Preferences::TakeNotice(), std::nullopt);
        const int frame = Preferences::GetInt("frame");
        ASSERT_GE(frame, lastFrame);
        for (int key = 0; key < kKeysPerFrame; ++key) {
            ASSERT_EQ(Preferences::GetString(std::to_string(key), ValueOfFrame(0)),
                      ValueOfFrame(frame));
        }
        lastFrame = frame;
    }
    EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace quib
