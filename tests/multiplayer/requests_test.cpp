/*
 * Calls the matchmaker's handlers directly, as if messages had come from others in a room, and
 * checks what the player would see. Requests for unknown worlds or objectives must leave the
 * dialogs closed, and a valid one opens the dialog of its kind until it lapses. Two further tests
 * cover the parsing of a player count and the choice of a grid spot.
 */
#include "bots/game_session.h"
#include "multiplayer/hud/request_dialogs.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/objective_manager.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using enum ObjectiveType;

class RoomRequestTest : public RuntimeTest {
protected:
    // Members are initialised in order, so the level is running before the Instance() pointers
    // below are dereferenced.
    GameSession game{*application, "Level1"};
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    RequestDialog& race = *MultiplayerUIRaceRequest::Instance();
    RequestDialog& challenge = *MultiplayerUIChallengeRequest::Instance();
    RequestDialog& travel = *MultiplayerUITravelRequest::Instance();
};

TEST_F(RoomRequestTest, WorldsAndCoursesThatDoNotExistAreIgnored) {
    for (const int number : {-1, 99}) {
        matchmaker.LevelChangeRequested(number, "Eve");
        matchmaker.LevelChangedByRoomOwner(number);
        matchmaker.ObjectiveRequested({number, TimedGate, 2}, "Eve");
        matchmaker.ObjectiveRequested({1, static_cast<ObjectiveType>(number), 2}, "Eve");
    }
    // Gives a wrongly accepted request time to open a dialog or the garage before the checks.
    RunSeconds(2);
    for (const RequestDialog* request : {&race, &challenge, &travel})
        EXPECT_FALSE(request->dialog->IsActive());
    EXPECT_FALSE(MainMenuButtons::IsGarageOpen());
}

TEST_F(RoomRequestTest, APlayerCountIsTakenOnlyWhenItFitsInAByte) {
    // The order of the rows matters: a refused text keeps the last good count, so 300, -1 and
    // "Many" still show the 8 set before them.
    for (const auto& [item, count] :
         std::vector<std::pair<const char*, int>>{{"6 Players", 6},
                                                  {" 8Players ", 8},
                                                  {"300 Players", 8},
                                                  {"-1 Players", 8},
                                                  {"Many Players", 8},
                                                  {"255 Players", 255}}) {
        matchmaker.SetMaxPlayers(item);
        EXPECT_EQ(matchmaker.maxPlayersPerRoom, count) << item;
    }
}

TEST(GridTest, APlayerMissingFromTheRoomTakesTheFirstSpot) {
    std::vector<RoomPlayer> players(4);
    for (int i = 0; i < 4; ++i) players[i].actor = 10 + i;
    EXPECT_EQ(MultiplayerMatchmaker::GridIndexOf(players, 12), 2);
    // An unknown actor and an empty room both give index 0 rather than a value outside the grid.
    EXPECT_EQ(MultiplayerMatchmaker::GridIndexOf(players, 99), 0);
    EXPECT_EQ(MultiplayerMatchmaker::GridIndexOf({}, 10), 0);
}

TEST_F(RoomRequestTest, ANewInvitationReplacesTheLastAndLapsesUnanswered) {
    matchmaker.ObjectiveRequested({1, TimedGate, 2}, "Bob");
    RunSeconds(3);
    matchmaker.ObjectiveRequested({1, ChallengeGate, 3}, "Cyd");
    // Of the invitation's five seconds half a one is left, and the display rounds it up to 1.
    RunSeconds(4.5f);
    EXPECT_FALSE(race.dialog->IsActive());
    EXPECT_TRUE(challenge.dialog->IsActive());
    EXPECT_EQ(challenge.seconds->text, "1");

    RunSeconds(1);
    // The invitation has lapsed by now, so the start of its run must not draw in a player who
    // never joined.
    matchmaker.ObjectiveStarted({1, ChallengeGate, 3});
    EXPECT_FALSE(challenge.dialog->IsActive());
    EXPECT_FALSE(ObjectiveManager::isGateObjectiveActive);
}

}  // namespace
}  // namespace quib
