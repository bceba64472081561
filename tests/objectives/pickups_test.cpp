/*
 * Drives a real truck into coins and goats and checks the payment, the display, the sound and the
 * animation that follow. The usual path is to place the truck south of a pickup, steer until its
 * node goes inactive, and then run the clock while the effects play out. Where driving is not the
 * point, a test calls OnTriggerEnter itself with the truck's front collider.
 */
#include <set>

#include "objectives/objectives_test.h"
#include "objectives/pickups/collectable.h"
#include "objectives/pickups/goat.h"
#include "objectives/pickups/goat_master.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "shell/sound/sound_settings_gui.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

class Pickups : public ObjectivesTest {
protected:
    void PutTruckSouthOf(const Node& node, float distance) {
        game.PutTruck({node.Position().x, node.Position().z - distance}, 0);
    }
    // An inactive node is the sign that the pickup was taken. The controls are let go afterwards,
    // so the truck is not steered on while the effects are watched.
    void DriveInto(const Node& node) {
        EXPECT_TRUE(RunUntil(
            [&] {
                game.SteerTowards({node.Position().x, node.Position().z}, 5);
                return !node.IsActive();
            },
            10));
        game.LetGo();
    }
    Collider& Nose() const {
        return *game.Truck().gateCollider->Find("Front")->GetComponent<Collider>();
    }
    static auto ShownCoins() { return Scenes::FindAll<Collectable>(); }
};

// The reward of 250 at 150 percent pays 375 at once, but the display lags behind: the message
// shows the plain 250 first and 375 later, and the label stays at 20,000 until the end.
TEST_F(Pickups, ACoinPaysTimesTheMultiplierAndAnotherAppears) {
    MoneyManager::SetMultiplierPercent(150);
    Rewards().collectableMoneyValue = 250;
    const std::vector<Handle<Collectable>> before = ShownCoins();
    // Half of the coins are shown at a time, which leaves hidden ones to take the place of a
    // collected one.
    ASSERT_EQ(2 * before.size(), ObjectiveManager::Collectables.size());
    PutTruckSouthOf(before[0]->GetNode(), 6);
    DriveInto(before[0]->GetNode());

    EXPECT_EQ(TakeEarnings(), 375);
    EXPECT_EQ(ShownCoins().size(), before.size());
    EXPECT_EQ(Hud().moneyCollectedMessage->text, "250");
    RunSeconds(1.6f);
    EXPECT_EQ(Hud().moneyCollectedMessage->text, "375");
    EXPECT_EQ(Hud().moneyLabel->text, "20,000");
    RunSeconds(1.5f);
    EXPECT_EQ(Hud().moneyLabel->text, "20,375");
}

TEST_F(Pickups, AGoatIsThrownIntoTheAirAndPaysOnce) {
    SecretCollectable& secret = *ObjectiveManager::Secrets.at(2);
    const Node& master = GoatMaster::Instance()->GetNode();
    PutTruckSouthOf(secret.GetNode(), 6);
    EXPECT_TRUE(master.IsActive());
    EXPECT_FALSE(secret.GetComponent<Renderer>()->IsEnabled());

    DriveInto(secret.GetNode());
    // A second touch of the same goat must add nothing to the earnings checked next.
    secret.OnTriggerEnter(Nose());
    EXPECT_EQ(TakeEarnings(), Rewards().secretMoneyValue);
    EXPECT_EQ(ObjectiveState().secrets[2].objectiveState,
              ObjectiveState::ObjectiveStates::Completed);
    RunSeconds(0.6f);
    EXPECT_GT(master.Find("Trunk")->Position().y, master.Position().y + 2);
    RunSeconds(5);
    EXPECT_FALSE(master.IsActive());
}

TEST_F(Pickups, ANearGoatWatchesTheTruckAndBleatsEveryFewSecondsUntilItIsFarOff) {
    Node& place = ObjectiveManager::Secrets.at(2)->GetNode();
    const AudioSource& voice = *place.GetComponent<AudioSource>();
    const GoatMaster& master = *GoatMaster::Instance();
    SoundSettingsGUI::Instance()->environmentVolume = 0.4f;
    PutTruckSouthOf(place, 20);
    // A kinematic body stays where it was put, so the distance to the goat holds for the whole
    // listening time.
    game.Truck().body->SetKinematic(true);
    RunFrames(2);
    EXPECT_TRUE(voice.IsPlaying()) << "the first bleat comes as soon as the truck is near";
    EXPECT_EQ(voice.volume, 0.4f);

    std::vector<double> starts;
    std::set<const AudioClip*> clips;
    const double end = Time::Now() + 30;
    // Starts as true because the first bleat is already sounding, so the loop records the bleats
    // that begin after it.
    for (bool wasPlaying = true; Time::Now() < end;) {
        RunFrames();
        if (voice.IsPlaying() && !wasPlaying) {
            starts.push_back(Time::Now());
            clips.insert(voice.clip.get());
        }
        wasPlaying = voice.IsPlaying();
        const Vector3 head = master.head->Position();
        ASSERT_LT(Angle(master.head->Forward(), game.Truck().GetNode().Position() - head), 2);
    }
    ASSERT_GE(starts.size(), 5u);
    for (size_t i = 1; i < starts.size(); ++i) {
        // The small margins allow for rounding and for a start being noticed only at the end of a
        // frame.
        EXPECT_GE(starts[i] - starts[i - 1], 3 - 1e-3);
        EXPECT_LE(starts[i] - starts[i - 1], 6.05);
    }
    EXPECT_EQ(clips.size(), master.sounds.size()) << "every bleat of the list is heard";

    // As while the moving goat is busy vanishing somewhere else.
    ASSERT_TRUE(RunUntil([&] { return voice.IsPlaying(); }, 7));
    // Without its master the place must still silence its own voice once the truck is 51 away.
    place.GetComponent<Goat>()->hasMaster = false;
    PutTruckSouthOf(place, 51);
    RunFrames();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(Pickups, TheLastGoatEndsUpInTheJailAndIsStillThereAfterATrip) {
    const auto isJailed = [] {
        const Node& master = GoatMaster::Instance()->GetNode();
        return master.IsActive() && Distance(master.Find("Trunk")->Position(),
                                             SetupLevel::Instance()->goatJail->Position()) < 1.5f;
    };
    // All goats but the first are taken by hand, so the one driven into below is the last, and the
    // jail must still be empty until then.
    for (size_t i = 1; i < ObjectiveManager::Secrets.size(); ++i)
        ObjectiveManager::Secrets[i]->OnTriggerEnter(Nose());
    EXPECT_FALSE(isJailed());
    PutTruckSouthOf(ObjectiveManager::Secrets[0]->GetNode(), 6);
    DriveInto(ObjectiveManager::Secrets[0]->GetNode());
    // Leaves time for the throw to end before the goat shows up in the jail.
    RunSeconds(6);
    EXPECT_TRUE(isJailed());

    game.Travel(1);
    EXPECT_FALSE(isJailed());
    game.Travel(0);
    EXPECT_TRUE(isJailed());
    // After the return no goat is left to collect, so the jailed one comes from the saved
    // progress.
    EXPECT_THAT(Scenes::FindAll<SecretCollectable>(), testing::IsEmpty());
}

}  // namespace
}  // namespace quib
