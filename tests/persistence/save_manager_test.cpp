/*
 * Checks that saved values come back after being stored, damaged, or carried to another
 * installation as cloud records. A table of keys drives the first two tests: each entry pairs a
 * key with a loader that turns what the game sees back into text, so that one comparison fits
 * every kind of value. The later tests take single rules about mirror records, polls, objectives,
 * counters and older formats. They share the preference store, the static records in
 * SaveGameStateManager and the scene's truck, so a test that moves to another home folder restarts
 * first, and rebuilds the scene if its loaders need the truck.
 */
#include "persistence/save_manager.h"

#include "controls/control_settings.h"
#include "multiplayer/multiplayer_room_entry.h"
#include "objectives/statistics_manager.h"
#include "online/save_game_state_manager.h"
#include "persistence/saved_game_test.h"
#include "persistence/simpler_aes.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "shell/settings.h"
#include "truck/body_parts.h"

namespace quib {
namespace {

using enum GameSaves::SaveType;
using Saves = SaveManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One key of the catalogue, and how the game sees what it holds.
struct Entry {
    // The name in the preference store, which for a truck's own values begins with the truck's
    // name.
    std::string key;
    GameSaves::SaveType type;
    // Gives text whatever the stored type. Several loaders apply the value to the truck or the
    // configurator and then read it back from there, so they test the applying as well.
    std::function<std::string()> load;
    // What `load` gives both when nothing is stored and when the stored value is refused.
    std::string fallback;
    std::string sound;                   ///< Loads as it is stored.
    // These are stored with the right type, so that only their content can be the reason for
    // refusing them.
    std::vector<std::string> damaged{};  ///< Besides the wrong kind and the undecipherable.
};

// Loaders that use the truck capture `this`, not the handles, and so follow `master` and `truck`
// when BuildScene replaces them. The order of the table matters: `cloudEntries` is the part before
// "Settings", so a key that the cloud copy carries belongs above that entry. The span points into
// the vector and must be declared after it.
class SaveManagerTest : public SavedGameTest {
protected:
    // Adapts a loader that returns a number. Flags are passed with a unary plus, which makes them
    // int, because fmt would print a bool as "true" and not as "1".
    template <class Load>
    static std::function<std::string()> Text(Load load) {
        return [load] { return fmt::format("{}", load()); };
    }

    // clang-format off
    const std::vector<Entry> entries = {
        {"CurrentLevel", Enciphered, Saves::LoadCurrentLevel, "Level1", "Level2", {"Level9"}},
        {"CurrentTruck", String, Saves::GetCurrentTruck, "ZEre", "Mule", {"../ZEre"}},
        // Before the first purchase, after which the current truck is always owned.
        {"Mule", Int, Text([] { return +Saves::IsTruckUnlocked("Mule"); }), "0", "1"},
        {"LevelUnlocks", Enciphered, Saves::LoadLevelUnlocks, "", "True,True"},
        {"TutorialStates", Enciphered, Saves::LoadTutorialStates, "true,true,true,true,true,true,true", "False"},
        {"FirstPlay", Int, Text([] { return +Saves::IsFirstPlay(); }), "1", "0"},
        {"MoneyBonus1", Int, Text([] { return +Saves::ShouldGetMoneyBonus(); }), "1", "0"},
        {"PollVotingState", Int, Text([] { return +Saves::GetPollVotingState(1); }), "0", "1"},
        {"Level2LastLocation", String, [] { return keys::kLastLocation.Find("Level2").value_or(""); }, "", "1,2,3:0,9,0"},
        {"Level1ObjectiveStates", Enciphered, [] { return Saves::LoadObjectiveStates("Level1"); }, "", "102|1|0"},
        {"Level1-TimedRace-3-BestTime", Enciphered, Text([] { return Saves::LoadTimedRaceBestTimes("Level1", 3); }), "-1", "61.25", {"abc", "NaN"}},
        {"MuleStatistics", String, [] { return Saves::GetTruckStatistics("Mule").GetString(); }, "0,0,0,0", "152.5,36.25,420,16777217", {"1,2", "x,NaN,,-"}},
        {"OverallStatistics", String, [] { return Saves::LoadOverallStatistics(), StatisticsManager::overallStatistics.GetString(); }, "0,0,0,0", "1,2,3,4", {"1,2,3"}},
        {"ZEreWinch", Int, Text([] { return +Saves::LoadWinch(); }), "1", "0"},
        {"ZEreUpgradeUnlocks", Enciphered, [] { return Saves::LoadUpgradeUnlocks("ZEre"); }, "", "1|0"},
        {"ZEreCurrentWheelOption", Enciphered, [this] { return Saves::LoadWheels(), master->GetWheelOption(*truck); }, "1,1,0,0,0", "0,2,1,1,1", {"0,2,1,1", "0,3,1,1,1", "-1,0,0,0,0", "a,b,c,d,e"}},
        {"ZEreCurrentPowertrainOption", Enciphered, [this] { return Saves::LoadPowertrain(), master->GetPowertrainOption(); }, "1,1,1", "30,2,7", {"0,1,1", "1,31,1", "5,5"}},
        {"ZEreCurrentSuspensionOption", Enciphered, [this] { return Saves::LoadSuspensions(), master->GetSuspensionOption(*truck); }, "0,0,1,1,0,0", "0,0,2,0,1,1", {"1,0,0,0,0,0", "0,0,0,3,0,0", "0,0,0,0,0"}},
        {"ZEreCurrentSuspensionTuning", String, [this] { return Saves::LoadSuspensionsTuning(), master->GetSuspensionTuning(*truck); }, "0.5,0.5,0.5,0.5", "0,1,0.25,0.75", {"0,1,2,0", "0,1,inf,0", "1"}},
        {"ZEreCurrentColorOptions", Enciphered, [this] { return Saves::LoadColors(), truck->GetColorsString(); }, "0,0,0|0,0,0|0,0,0|0,0,0|0,0,0|0,0,0|0,0,0", "1,0,0|0.25,0.25,0.25|0,0,0|0,0,0|1,1,1|0.5,0.5,0.5|0,0,1E-05", {"1,1,1|1,1,1", "1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1"}},
        {"ZEreCurrentParts", Enciphered, [this] { return Saves::LoadParts("ZEre"), fmt::to_string(fmt::join(FittedBodyParts(*truck->bodyParts), ",")); }, "1,12", "3,13", {"3,x"}},
        // The cloud copy carries none of the following.
        {"Settings", String, [] { return Saves::LoadSettings().GetString(); }, "1,1,0,1", "0.5,1,2,0", {"1,1,0", "1,1,0,2"}},
        {"ControlSettings", String, [] { return Saves::LoadControlSettings().GetString(); }, "0|0|0|0|0", "2|1|0|1|1", {"3|0|0|0|0", "1|1|1|1|1|1", "1|1|x|1|1"}},
        {"ActiveCameras", Enciphered, Saves::LoadActiveCameras, "", "1,0"},
        {"BackendPassword", Enciphered, [] { return Saves::LoadBackendPassword().value_or("none"); }, "none", "secret"},
        {"VolumeMenu", Float, Text(Saves::LoadVolumeMenu), "1", "0.3", {"-0.5", "7"}},
        {"SettingsFPS", Int, Text(Saves::LoadFPS), "30", "60", {"0"}},
        {"SettingsTextureDetail", Int, Text(Saves::LoadTextureDetail), "2", "0", {"4", "-1"}},
        {"SettingsFog", Int, Text(Saves::LoadFog), "0", "1", {"2"}},
        {"transactionIndex", String, Text([] { return Saves::LoadTransactionIndex().value_or(-1); }), "-1", "41", {"4x", "99999999999"}},
    };
    // clang-format on
    const std::span<const Entry> cloudEntries{entries.begin(),
                                              std::ranges::find(entries, "Settings", &Entry::key)};
};

// Takes each key through nothing stored, the wrong type, plain text where cipher text belongs, and
// unusable content. It ends with the sound value in place, ready for the loop at the end.
TEST_F(SaveManagerTest, ADamagedValueGivesItsDefaultAndOneWarning) {
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.key);
        // Loads twice but takes the log once, so the second load must give the default again
        // without a second warning.
        const auto expectDefault = [&] {
            EXPECT_EQ(entry.load(), entry.fallback);
            EXPECT_EQ(entry.load(), entry.fallback);
            EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr(entry.key)));
        };
        // A key that was never saved is not damage, and must give its default silently.
        EXPECT_EQ(entry.load(), entry.fallback);
        EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

        // "1" reads well both as Int and as Float, so the type alone is wrong here: an Int entry
        // is stored as Float, and the others as Int.
        GameSaves::SaveText(entry.key, "1", entry.type == Int ? Float : Int);
        expectDefault();
        if (entry.type == Enciphered) {
            // Goes past the enciphering, so a value that would be sound once deciphered lies there
            // as plain text and must still be refused.
            Preferences::SetString(entry.key, entry.sound);
            expectDefault();
        }
        for (const std::string& text : entry.damaged) {
            SCOPED_TRACE(text);
            GameSaves::SaveText(entry.key, text, entry.type);
            expectDefault();
        }
        GameSaves::SaveText(entry.key, entry.sound, entry.type);
    }
    // Runs only after all keys are written, so that a key spoilt by the saving or loading of
    // another one shows.
    for (const Entry& entry : entries) EXPECT_EQ(entry.load(), entry.sound) << entry.key;
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

// Fills one installation, turns its records into JSON, and applies that JSON to an empty one. The
// same loaders must then give the same texts as if the values had been saved there.
TEST_F(SaveManagerTest, TheMirrorRecordsRebuildTheGameOnAnotherInstallation) {
    for (const Entry& entry : cloudEntries) GameSaves::SaveText(entry.key, entry.sound, entry.type);
    Saves::SaveSocialIAP("Link", "1");
    // Gathers the stored values into the main record, which has to happen before that is turned
    // into JSON.
    MainSaves::SetConfigurationFromLocal();
    const std::string mainJson = SaveGameStateManager::mainSaves.ToJson();
    const std::string truckJson = SaveGameStateManager::GetTruckConfigurationSave("ZEre").ToJson();

    // The loaders need a truck that has not had the first installation's options applied, hence a
    // new scene besides the new folder.
    UsePlayerHome(home.Path() / "other");
    Restart();
    BuildScene();
    // Shows that the old values are gone. Without this the comparisons below could pass on what
    // was left over.
    ASSERT_EQ(Saves::LoadCurrentLevel(), "Level1");
    MainSaves::FromJson(mainJson).value().SetPreferencesFromCloudData();
    TruckConfigurationSaves::FromJson(truckJson).value().SetPreferencesFromCloudData();

    // Asked before any loader runs, so restoring must itself have brought the live statistics up
    // to date. 420 is the third figure of the "152.5,36.25,420,16777217" saved for Mule.
    EXPECT_EQ(StatisticsManager::GetTruckStatistics("Mule").moneySpent, 420);
    for (const Entry& entry : cloudEntries) EXPECT_EQ(entry.load(), entry.sound) << entry.key;
    EXPECT_TRUE(Saves::LoadSocialIAP("Link"));
    EXPECT_FALSE(Saves::LoadSocialIAP("Video"));
    // Only Mule was saved as unlocked. Restoring the configuration of ZEre must not make the
    // player its owner.
    EXPECT_FALSE(Saves::IsTruckUnlocked("ZEre"));
}

TEST_F(SaveManagerTest, EachSaveOfTheTruckReachesTheStoreAndItsRecord) {
    EXPECT_EQ(SaveGameStateManager::GetTruckConfigurationSave("ZEre").parts.value, "");
    master->SetWheelOption(*truck, {0, 2, 1, 1, 0});
    master->SetPowertrainOption(*truck, {4, 5, 6});
    // Parts must be judged by their own state and not by the hidden truck's: "1,12" is still
    // expected below.
    truck->GetNode().SetActive(false);
    for (const auto save :
         {Saves::SaveWheels, Saves::SavePowertrain, Saves::SaveParts, Saves::SaveSuspensions,
          Saves::SaveSuspensionTuning, Saves::SaveColors}) {
        save();
    }
    Saves::SaveWinch(false);

    const TruckConfigurationSaves& record = SaveGameStateManager::GetTruckConfigurationSave("ZEre");
    // The record that the single saves kept up to date must equal one made from the truck's name
    // afterwards.
    EXPECT_EQ(record, TruckConfigurationSaves("ZEre"));
    EXPECT_EQ(record.parts.value, "1,12");
    EXPECT_EQ(Json::parse(record.ToJson())["wheels"],
              (Json{{"key", "ZEreCurrentWheelOption"}, {"value", "0,2,1,1,0"}}));
    // The record holds readable text while the store holds cipher text. The comparison relies on
    // equal text enciphering to equal text.
    EXPECT_EQ(Preferences::GetString("ZEreCurrentPowertrainOption"), SimplerAES::Encrypt("4,5,6"));
    EXPECT_EQ(Preferences::FindInt("ZEreWinch"), 0);
}

// Asking about a poll leaves the mirror with the last vote cast, or a cloud copy would bring back
// a vote in that poll to every device of the player's.
TEST_F(SaveManagerTest, AskingAboutAPollMirrorsOnlyTheVoteCast) {
    const auto mirrored = [] { return SaveGameStateManager::mainSaves.pollVotingState.value; };
    EXPECT_FALSE(Saves::GetPollVotingState(3));
    EXPECT_EQ(mirrored(), std::nullopt);
    // One value holds the poll last voted in, so after this vote poll 2 answers yes and poll 3
    // still no.
    Saves::SavePollVotingState(2);
    EXPECT_FALSE(Saves::GetPollVotingState(3));
    EXPECT_TRUE(Saves::GetPollVotingState(2));
    EXPECT_EQ(mirrored(), "2");

    const std::string json = SaveGameStateManager::mainSaves.ToJson();
    UsePlayerHome(home.Path() / "other");
    Restart();
    MainSaves::FromJson(json).value().SetPreferencesFromCloudData();
    EXPECT_FALSE(Saves::GetPollVotingState(3));
    EXPECT_TRUE(Saves::GetPollVotingState(2));
}

// Unknown names are passed over and null leaves a member at its default, but a wrong type anywhere
// refuses the whole record.
TEST_F(SaveManagerTest, ARecordIsReadByNameAndRefusedWhenItIsNone) {
    EXPECT_EQ(MainSaves::FromJson(R"({"later": 1, "statistics": null})"), MainSaves());
    EXPECT_THAT(MainSaves().ToJson(), HasSubstr(R"("pollVotingState":{"key":null,"value":null})"));
    // A hundred thousand nested arrays, which could exhaust the stack of a reader that calls
    // itself for each level.
    const std::string deep =
        R"({"statistics":)" + std::string(1e5, '[') + std::string(1e5, ']') + "}";
    // `deep` goes in as a C string because a braced list in a range-for needs elements of one
    // type.
    for (const std::string text : {"", "[]", "{", R"({"currentTruck": 3})",
                                   R"({"truckUnlocks": {"Mule": 1}})", deep.c_str()}) {
        EXPECT_EQ(MainSaves::FromJson(text), std::nullopt) << text.substr(0, 40);
    }

    // "yes" is text, so the record is accepted, but it is no number: Mule is skipped with a
    // warning and ZEre is still applied.
    MainSaves::FromJson(R"({"truckUnlocks": {"Mule": "yes", "ZEre": "1"}})")
        ->SetPreferencesFromCloudData();
    EXPECT_TRUE(Saves::IsTruckUnlocked("ZEre"));
    EXPECT_FALSE(Preferences::HasKey("Mule"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Mule")));
}

TEST_F(SaveManagerTest, TheRefreshFitsObjectivesToTheWorldAndKeepsUnsavedStatistics) {
    Saves::SaveStatistics("ZEre");
    // Changed in memory only. The refreshes below read the store and must not put the saved figure
    // back over it.
    StatisticsManager::GetTruckStatistics("ZEre").distanceTraveled = 90;
    // The first group of Level1 has three figures. "10" is too short and becomes "000" while the
    // other groups stay; "1,0,2,0" loses its commas and its surplus fourth figure and becomes
    // "102".
    for (const auto& [saved, mirrored] :
         {std::pair{"10|0|1", "000|0|1"}, {"1,0,2,0|1|0", "102|1|0"}, {"102|1", ""}}) {
        Saves::SaveObjectiveStates("Level1", saved);
        MainSaves::SetConfigurationFromLocal();
        EXPECT_EQ(SaveGameStateManager::mainSaves.objectiveStates["Level1ObjectiveStates"],
                  mirrored);
    }
    EXPECT_EQ(StatisticsManager::GetTruckStatistics("ZEre").distanceTraveled, 90);
}

TEST_F(SaveManagerTest, CountersAndOneTimeFlags) {
    // With nothing stored the count stands at 1, so the first increment stores 2.
    Saves::IncrementTransactionIndex();
    EXPECT_EQ(Preferences::GetString("transactionIndex"), "2");
    // The largest int stays as it is, since one more would overflow.
    for (const auto& [before, after] : {std::pair{"", 2}, {"41", 42}, {"2147483647", 2147483647}}) {
        Saves::SetTransactionIndex(before);
        Saves::SetTransactionIndices();
        Saves::IncrementTransactionIndex();
        EXPECT_EQ(Saves::LoadTransactionIndex(), after);
    }

    // Asking uses the bonus up, so the same call gives two different answers.
    EXPECT_TRUE(Saves::LoadShouldGetAMultiplierBonus());
    EXPECT_FALSE(Saves::LoadShouldGetAMultiplierBonus());

    // After the first call FPS loads as the default 30 although 60 has been saved since. The
    // second call ends that, and the saved 60 appears.
    Saves::NeedsResetOfSettings();
    Saves::SaveFPS(60);
    EXPECT_EQ(Saves::LoadFPS(), 30);
    Saves::NeedsResetOfSettings();
    EXPECT_EQ(Saves::LoadFPS(), 60);
}

TEST_F(SaveManagerTest, OlderControlSettingsAreSavedAgainAndRoomEntriesComeBack) {
    // Ten fields are an older form and not damage, unlike the six in the table above. The first
    // four are kept, the fifth becomes 0, and loading writes the shorter text back.
    Preferences::SetString("ControlSettings", "2|1|1|0|7|7|7|7|7|7");
    Saves::LoadControlSettings();
    EXPECT_EQ(Preferences::GetString("ControlSettings"), "2|1|1|0|0");

    Saves::SaveMultiplayerRoomEntries({{{"id", "Ann"}, FriendOnlineStatus::ONLINE_IN_GAME}});
    const std::vector<MultiplayerRoomEntry> rooms = Saves::LoadMultiplayerRoomEntries();
    // `at` throws if the list came back empty, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(rooms.at(0).backendFriendInfo.username, "Ann");
    EXPECT_EQ(rooms.at(0).status, FriendOnlineStatus::ONLINE_IN_GAME);
}

}  // namespace
}  // namespace quib
