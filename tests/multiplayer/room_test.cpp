// The host plays in this process, and each guest in a game of his own, all by the wall clock.
#include <future>
#include <set>
#include <thread>

#include "bots/child_process.h"
#include "content/content.h"
#include "controls/hud/minimap.h"
#include "garage/screens/truck_selection_gui.h"
#include "multiplayer/hud/multiplayer_truck_player_names.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "online/online_test.h"
#include "persistence/save_manager.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/winch/winch.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

struct Pacer : Component {
    std::chrono::steady_clock::time_point due;

    void Update() override {
        const std::chrono::microseconds frame(RoundToInt(Time::RealDelta() * 1e6f));
        due = std::max(due + frame, std::chrono::steady_clock::now() - 10 * frame);
        std::this_thread::sleep_until(due);
    }
};

/// With JOURNEY_PICTURES set, a game draws and keeps its shots in that folder under `name`, at
/// the size in JOURNEY_SIZE if that is set too.
std::vector<std::string> PictureArguments(const std::string& name) {
    const char* pictures = std::getenv("JOURNEY_PICTURES");
    if (!pictures) return {"--no-draw"};
    std::vector<std::string> arguments = {"--pictures", std::string(pictures) + "/" + name};
    std::filesystem::create_directories(arguments.back());
    if (const char* size = std::getenv("JOURNEY_SIZE"))
        arguments.insert(arguments.end(), {"--size", size});
    return arguments;
}

std::vector<std::string> GuestArguments(const std::string& name, const ServerAddress& server) {
    std::vector<std::string> arguments = {"--paced", "--fps", "50", "--server", server.Text()};
    std::ranges::copy(PictureArguments(name), std::back_inserter(arguments));
    return arguments;
}

class Guest {
public:
    /// Begins to sign up and to go online.
    const std::string name;

    Guest(const std::string& name, const ServerAddress& server)
        : name(name), game("quib-playtest", GuestArguments(name, server)) {
        const std::string steps = Files::Resource("../tests/journeys/steps");
        Begin(fmt::format(R"(include {2}/reach_garage.play
            include {2}/buy_first_truck.play
            tap Tabs/Multiplayer
            tap CreateAccount
            tap SignupChoice/WithEmail
            type Signup/Username {0}
            type Signup/Email {1}@example.org
            type Signup/Password secret123
            type Signup/PasswordAgain secret123
            tap Signup/Submit
            wait OwnId says {0}
            tap Friends/Online)",
                          name, ToLower(name), steps));
    }
    ~Guest() { game.Kill(); }

    /// Plays these lines after those that he has been given before.
    void Begin(const std::string& lines) { game.WriteLine(lines); }
    /// Ready when he has played them all: with what they printed, or with nothing if one failed.
    std::future<std::optional<std::string>> Outcome() {
        game.WriteLine("echo done");
        return std::async(std::launch::async, [this]() -> std::optional<std::string> {
            std::string printed;
            for (std::string line; !(line = game.ReadLine()).empty(); printed += line) {
                if (line == "done") return printed;
            }
            return {};
        });
    }

private:
    ChildProcess game;
};

class RoomTest : public OnlineTest {
protected:
    static constexpr const char* kJoinAda = R"(type FriendId Ada
        tap AddFriend/Add
        wait FriendList says "In Room"
        tap FriendList/Friend
        tap Rooms/Join
        wait Players says Ada
        wait 3
        tap Bar/Drive)";

    /// Only friends on both sides see and join each other, so Ada adds the guest too, as soon as
    /// he has signed up, while he adds her and joins her room.
    void JoinAda(Guest& guest, const std::string& afterwards) {
        friendsToAdd.insert(guest.name);
        Play(guest, kJoinAda + ("\n" + afterwards));
    }
    void AddFriendsAsAda() {
        if (friendsToAdd.empty() || Time::RealNow() < nextFriendRequestAt) return;
        nextFriendRequestAt = Time::RealNow() + 0.5f;
        for (const std::string& name : friendsToAdd) {
            const auto added = [this, name] { friendsToAdd.erase(name); };
            Backend::Send(
                nullptr, backend::AddFriend{name}, [=](const backend::Done&) { added(); },
                [=](const backend::Error& error) {
                    if (error.code == backend::ErrorCode::AlreadyFriends) added();
                });
        }
    }

    void OpenFriendsAsAda() {
        SignUpOn("phone");
        OpenGarage();
        TapOn("Tabs/Multiplayer");
    }
    /// Starts the whole game on the phone, with a truck of his own.
    void OpenGarage() {
        SaveManager::SetFirstPlay(0);
        SaveManager::UnlockTruck("ZEre");
        SaveManager::SetCurrentTruck("ZEre");
        SwitchTo("phone");
        RegisterContent();
        OpenFirstScene();
        ASSERT_TRUE(RunUntil(SetupLevel::IsLoaded));
        RunSeconds(3);
        Scenes::KeepAcrossLoads(Scenes::CreateNode("Pacer").AddComponent<Pacer>().GetNode());
    }
    void GoOnlineAsAda() {
        OpenFriendsAsAda();
        TapOn("Friends/Online");
        ASSERT_TRUE(RunUntil(Realtime::IsConnected));
    }
    void HostAsAda() {
        GoOnlineAsAda();
        TapOn("Rooms/SetUpHosting");
        TapOn("Hosting/Host");
        ASSERT_TRUE(RunUntil(Realtime::InRoom));
        RunSeconds(2);
        TapOn("Bar/Drive");
        RunSeconds(2);
    }

    /// "A/B" is the node B anywhere under A.
    static Node& Find(const std::string& address) {
        const std::vector<std::string> names = Split(address, '/');
        return *Scenes::FindNode("UI")->FindDeep(names[0])->FindDeep(names[1]);
    }
    void TapOn(const std::string& address) {
        RunSeconds(0.4f);
        Tap(*Find(address).GetComponent<UIRect>());
    }
    /// Plays on until the guest has finished these lines, and returns what they printed.
    std::string Play(
        Guest& guest, const std::string& lines, const std::function<void()>& eachFrame = [] {}) {
        guest.Begin(lines);
        auto outcome = guest.Outcome();
        while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            RunFrames();
            AddFriendsAsAda();
            eachFrame();
        }
        if (std::optional<std::string> printed = outcome.get()) return *printed;
        throw std::runtime_error("a guest failed in: " + lines);
    }
    Vector3 PlaceOf(Guest& guest) {
        const std::string figures = Play(guest, "truck");
        const auto figure = [&](const char* name) {
            return std::stof(figures.substr(figures.find(name) + 3));
        };
        return {figure(" x "), figure(" y "), figure(" z ")};
    }
    void PutTruck(Vector3 place, Quaternion rotation) {
        Own().GetNode().SetPose(place + kUp, rotation);
        for (const Handle<Rigidbody>& body : Own().rigidbodies) body->SetVelocity(kZero);
        RunSeconds(1);
    }
    bool DriveUntil(const std::function<bool()>& condition) {
        Input::SetOnScreenControl("<Gamepad>/rightTrigger", 0.7f);
        const bool holds = RunUntil(condition, 10);
        Input::SetOnScreenControl("<Gamepad>/rightTrigger", 0);
        return holds;
    }

    /// Plays a script of tests/journeys/online in a game of its own, and returns its exit code.
    int PlayScript(const std::string& name, std::vector<std::string> options = {}) {
        std::vector<std::string> arguments = {Files::Resource("../tests/journeys/online/" + name),
                                              "--server", server.Address().Text()};
        std::ranges::move(options, std::back_inserter(arguments));
        std::ranges::copy(PictureArguments(std::filesystem::path(name).stem()),
                          std::back_inserter(arguments));
        ChildProcess player("quib-playtest", arguments);
        auto outcome = std::async(std::launch::async, [&] { return player.Finish(); });
        while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            RunFrames();
            AddFriendsAsAda();
        }
        return outcome.get();
    }

    std::set<std::string> friendsToAdd;  ///< Whom Ada adds as soon as they exist.
    float nextFriendRequestAt = 0;       ///< Real seconds.

    static TruckMainSlave& Own() { return *TruckMainMaster::SelectedTruck(); }
    static TruckMainSlave& CopyOf(const std::string& name) {
        const auto& trucks = MultiplayerMatchmaker::Instance()->truckProxies;
        return *std::ranges::find(trucks, name, &MultiplayerMatchmaker::RemoteVehicle::playerName)
                    ->truck;
    }
    static size_t TruckCount() { return Scenes::FindAll<TruckMainSlave>(Search::All).size(); }
};

TEST_F(RoomTest, FriendsSeeEachOtherWinchAndPushTheBall) {
    Guest bob("Bob", server.Address());
    bob.Begin("tap Tabs/Suspension\ntap Lift/Next\ntap Checkout\nwait 3\ntap Tabs/Multiplayer");
    HostAsAda();
    JoinAda(bob, "wait NameTag says Ada\nwait 2\npress w 2\nhold space\nwait 3");

    TruckMainSlave& copy = CopyOf("Bob");
    EXPECT_EQ(TruckMainMaster::GetSuspensionOption(copy), "0,0,1,0,0,0");
    EXPECT_GT(Distance(copy.body->Position(), Own().body->Position()), 6);
    EXPECT_THAT(copy.body->Position(), IsNear(PlaceOf(bob), 0.3f));

    const Vector3 target = copy.body->Position() + 0.6f * kUp;
    const Vector3 ahead = copy.GetNode().Forward();
    PutTruck(target - 12.0f * ahead, copy.body->Rotation());
    Own().winch->StartWinch();
    Own().winch->PlaceAnchor({target - 5.0f * ahead, ahead});
    ASSERT_TRUE(Own().winch->isPlaced);
    // With the clutch held, nothing but the rope could move the truck, and on a friend it does
    // not reel in.
    Own().drivetrain->gear = Own().drivetrain->neutral + 1;
    Own().carController->isClutchHeldByGame = true;
    const float tied = Distance(Own().body->Position(), target);
    EXPECT_FALSE(DriveUntil([&] { return Distance(Own().body->Position(), target) < tied - 1; }));
    Own().winch->EndWinch();

    // Whoever touches the ball takes it over, and the others see it roll.
    const Handle<Node> ball = Scenes::FindNode("BallNetwork(Clone)");
    const Vector3 rest = ball->Position();
    Play(bob, "release space\ndrive BallNetwork(Clone) 0\nwait 1");
    EXPECT_EQ(ball->GetComponent<NetworkView>()->OwnerActor(), copy.actorNumber);
    EXPECT_GT(Distance(ball->Position(), rest), 1);

    Play(bob, "tap Hud/Garage\nwait 1");
    EXPECT_FALSE(copy.GetNode().IsActive());
}

// Bob hooks Ada's truck with the keys, which once sent both trucks off together with Ada's upside
// down. On a friend the rope keeps its length: it only holds, and the throttle reels nothing in,
// on his screen and on hers.
TEST_F(RoomTest, AWinchOnAFriendsTruckKeepsItsLength) {
    Guest bob("Bob", server.Address());
    HostAsAda();
    JoinAda(bob, "wait NameTag says Ada\nwait 2");
    TruckMainSlave& copy = CopyOf("Bob");
    PutTruck(copy.body->Position() + 14.0f * copy.GetNode().Forward(), copy.body->Rotation());
    const Vector3 parked = Own().body->Position();
    const auto gap = [&] { return Distance(copy.body->Position(), Own().body->Position()); };
    const float firstGap = gap();
    float fastest = 0;
    const auto watch = [&] { fastest = std::max(fastest, Length(copy.body->Velocity())); };

    Play(bob,
         "mark\npress f\nwait WinchCursor\nshot winch_on_friend.png\ntap PanArea 0.5 0.575\n"
         "wait Flag\nshot hooked_friend.png\nwait 6\nexpect truck.moved < 0.5",
         watch);
    EXPECT_NEAR(gap(), firstGap, 0.5f) << "without the throttle the rope only holds";
    Play(bob,
         "hold space\nhold w\nwait 10\nshot winching_friend.png\nexpect truck.moved < 0.5\n"
         "expect truck.tilt < 10\nrelease w\nrelease space",
         watch);
    EXPECT_NEAR(gap(), firstGap, 0.5f) << "the throttle reels nothing in";
    EXPECT_LT(fastest, 0.5f);
    EXPECT_LT(Distance(Own().body->Position(), parked), 0.5f);
    EXPECT_GT(Own().GetNode().Up().y, 0.95f);
}

TEST_F(RoomTest, FriendsRaceAndTravelTogetherAndOutlastTheirHost) {
    Guest bob("Bob", server.Address());
    Guest cyd("Cyd", server.Address());
    HostAsAda();
    JoinAda(bob, "wait NameTag says Ada");

    const Node& gate = ObjectiveManager::TimedGates.at(0).at(0)->GetNode();
    PutTruck(gate.Position() - 7.0f * gate.Forward(), gate.Rotation());
    ASSERT_TRUE(DriveUntil([] { return Find("Hud/StartRace").IsActiveInHierarchy(); }));
    TapOn("Hud/StartRace");
    Play(bob, "tap RaceRequestCard/Join\nwait text:GO! within 15");
    EXPECT_TRUE(ObjectiveManager::isGateObjectiveActive);
    EXPECT_NEAR(Distance(CopyOf("Bob").body->Position(), Own().body->Position()), 3.4f, 1);

    // A latecomer finds those who are already driving.
    JoinAda(cyd, "wait NameTags says Ada\nwait NameTags says Bob");

    OnScreenMessageManager::Instance()->StopRace();
    TapOn("Hud/Garage");
    RunSeconds(2);
    for (const char* button : {"Tabs/Travel", "World/Next", "Panels/Go"}) TapOn(button);
    Play(
        bob,
        "wait TravelRequestCard says 2\nwait Loading/LoadingWorld\nwait NameTags says Ada\nwait 3");
    EXPECT_EQ(LevelManager::Instance()->currentLevel, "Level2");
    // On the start grid: three players take two seats side by side, 3.4 m apart, and one 7 m
    // behind them; the seat behind the other lane stands 7.8 m off, and a truck settles where it is
    // set down.
    EXPECT_THAT(PlaceOf(bob), IsNear(Own().body->Position(), 9));

    MultiplayerMatchmaker::Instance()->LeaveRoom();
    Play(bob,
         "tap Hud/Garage\nwait Bar/Drive\ntap Tabs/Multiplayer\nwait Room/Owner says Yours\nexpect "
         "Players says Cyd");
    EXPECT_TRUE(MainMenuButtons::IsGarageOpen());
    EXPECT_EQ(TruckCount(), 1u);
}

// The main journey: a new player's first hour, from his first truck to Ada's room and back. He
// plays it with the mouse alone in a game of his own; set JOURNEY_PICTURES to a folder to see it.
TEST_F(RoomTest, ANewPlayerWorksUpToAFriendsRoomAndComesBack) {
    HostAsAda();
    friendsToAdd.insert("Bob");
    EXPECT_EQ(PlayScript("new_player.play"), 0);
    EXPECT_EQ(TruckCount(), 1u) << "Bob's copy leaves with him";
}

TEST_F(RoomTest, ANewPlayerSignsUpWithTheKeyboardAlone) {
    EXPECT_EQ(PlayScript("sign_up_by_keys.play"), 0);
}

// Drawing slowly, the game sees two keys or a key and a click in most of its frames.
TEST_F(RoomTest, AQuickTypistSignsUpWithEveryKeyWhereItWasTyped) {
    EXPECT_EQ(PlayScript("sign_up_at_speed.play", {"--fps", "25"}), 0);
}

TEST_F(RoomTest, AddingNobodyFlashesTheField) {
    GoOnlineAsAda();
    const Node& field = Find("AddFriend/FriendId");
    const Color& color = field.GetComponent<UIWidget>()->color;
    const Color atRest = color;
    field.GetComponent<UIInput>()->onSubmit();
    RunSeconds(1);
    EXPECT_LT(color.r, 0.1f);
    RunSeconds(1.1f);
    EXPECT_EQ(color, atRest);
}

// The invitation shows for five seconds, and a Join in its last one must still count; each start
// with the button invites again.
TEST_F(RoomTest, AFriendWhoJoinsLateRacesAndIsInvitedToEveryStart) {
    Guest bob("Bob", server.Address());
    HostAsAda();
    JoinAda(bob, "wait NameTag says Ada");
    const Node& gate = ObjectiveManager::TimedGates.at(0).at(0)->GetNode();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        PutTruck(gate.Position() - 7.0f * gate.Forward(), gate.Rotation());
        ASSERT_TRUE(DriveUntil([] { return Find("Hud/StartRace").IsActiveInHierarchy(); }));
        TapOn("Hud/StartRace");
        Play(bob, fmt::format(R"(wait RaceRequestCard within 3
            wait RaceRequestCard/Seconds says 1 within 6
            shot invited_{}.png
            tap RaceRequestCard/Join
            wait text:GO! within 15
            shot racing_{}.png)",
                              start, start));
        EXPECT_TRUE(ObjectiveManager::isGateObjectiveActive);
        EXPECT_LT(Distance(CopyOf("Bob").body->Position(), gate.Position()), 8) << "on the grid";
        OnScreenMessageManager::Instance()->StopRace();
        Play(bob, "tap Hud/Pause\ntap Hud/Stop\nwait 2");
        // The second invitation finds him in the garage.
        Play(bob, "tap Hud/Garage\nwait 2");
    }
}

// Friends who drive side by side would have their names over one another, as "AdaCyd".
TEST_F(RoomTest, TheNamesOfFriendsSideBySideStayApart) {
    Guest bob("Bob", server.Address());
    Guest cyd("Cyd", server.Address());
    HostAsAda();
    JoinAda(cyd, "wait NameTags says Ada");
    JoinAda(bob, "wait NameTags says Ada\nwait NameTags says Cyd");
    // Behind both of them, so that both are in view wherever the grid put them.
    const Vector3 between =
        (CopyOf("Bob").body->Position() + CopyOf("Cyd").body->Position()) / 2.0f;
    PutTruck(between - 14.0f * CopyOf("Bob").GetNode().Forward(), CopyOf("Bob").body->Rotation());
    Play(bob, "tap Hud/Map\nwait 1\nshot map.png\ntap Hud/Map\nshot tags.png");
    TapOn("Hud/Map");
    RunSeconds(1);

    const auto expectApart = [](const std::vector<Rect>& areas, const char* what) {
        EXPECT_GE(areas.size(), 2u) << what;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].Overlaps(areas[j])) << what << " " << i << " and " << j;
        }
    };
    std::vector<Rect> tags;
    for (const auto& tag : MultiplayerTruckPlayerNamesManager::Instance()->truckPlayerNames) {
        if (tag->namePlate->GetNode().IsActiveInHierarchy())
            tags.push_back(tag->namePlate->ScreenRect());
    }
    expectApart(tags, "tags");
    // The names on the map are as big as their text, at any zoom.
    std::vector<Rect> names;
    for (const TruckMarkerArrow& arrow : Minimap::Instance()->arrows) {
        const UILabel& label = *arrow.playerNameLabel;
        if (!label.GetNode().IsActiveInHierarchy()) continue;
        const Vector2 size = label.Layout().size * label.GetNode().LocalScale().x;
        const Vector3 place = label.GetNode().LocalPosition();
        names.push_back({place.x - size.x / 2, place.y - size.y / 2, size.x, size.y});
    }
    expectApart(names, "names on the map");
}

// The invitation to a race is glass, and the name of a friend at the start gate behind it read
// through it beside the name that it shows.
TEST_F(RoomTest, AFriendsNameStaysOutFromUnderHisInvitation) {
    Guest bob("Bob", server.Address());
    HostAsAda();
    JoinAda(bob, std::string(R"(
        wait NameTag says Ada
        drive "Race 1/Gate 1" 3
        tap StartRace)"));
    const Node& card = *Find("RaceRequestCard/Card").Parent();
    ASSERT_TRUE(RunUntil([&] { return card.IsActiveInHierarchy(); }, 5));
    RunSeconds(0.5f);
    const Rect cover = card.GetComponent<UIRect>()->ScreenRect();
    int shown = 0;
    for (const auto& tag : MultiplayerTruckPlayerNamesManager::Instance()->truckPlayerNames) {
        if (!tag->namePlate->GetNode().IsActiveInHierarchy()) continue;
        ++shown;
        EXPECT_FALSE(tag->namePlate->ScreenRect().Overlaps(cover)) << tag->playerNameLabel->text;
    }
    EXPECT_EQ(shown, 1) << "Bob's name is on the screen";
}

TEST_F(RoomTest, AFriendsErrorGoesOnceItHasBeenRead) {
    GoOnlineAsAda();
    const UILabel& error = *Find("AddFriend/Error").GetComponent<UILabel>();
    for (const bool leaves : {false, true}) {
        Tap(*Find("AddFriend/FriendId").GetComponent<UIRect>());
        Type("Ada");
        Strike("enter");
        ASSERT_TRUE(RunUntil([&] { return !error.text.empty(); }, 5));
        EXPECT_EQ(error.text, "That is your own name.");
        if (leaves) {
            TapOn("Tabs/Trucks");
            RunSeconds(1);
            EXPECT_FALSE(Find("AddFriend/Error").IsActiveInHierarchy());
            TapOn("Tabs/Multiplayer");
        } else {
            RunSeconds(3);
            EXPECT_FALSE(error.text.empty()) << "long enough to read";
            RunSeconds(4);
        }
        EXPECT_EQ(error.text, "") << leaves;
    }
}

TEST_F(RoomTest, WhoeverJoinsARunThatNeverStartsIsLetOffTheLine) {
    HostAsAda();
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    const auto isHeld = [] { return Own().carController->isClutchHeldByGame; };
    const auto join = [&] {
        matchmaker.ObjectiveRequested({1, ObjectiveType::TimedGate, 2}, "Bob");
        TapOn("RaceRequestCard/Join");
        return RunUntil(isHeld, 3);
    };

    ASSERT_TRUE(join());
    matchmaker.ObjectiveRequested({1, ObjectiveType::ChallengeGate, 3}, "Cyd");
    EXPECT_FALSE(isHeld()) << "another invitation has taken its place";

    ASSERT_TRUE(join());
    RunSeconds(6);
    EXPECT_TRUE(isHeld());
    EXPECT_TRUE(RunUntil([&] { return !isHeld(); }, 3));
    EXPECT_TRUE(DriveUntil([] { return Length(Own().body->Velocity()) > 3; }));
}

TEST_F(RoomTest, WhenTheServerGoesThePlayerLandsInTheGarageWithHisTruck) {
    HostAsAda();
    const std::string paint = Own().GetColorsString();
    ASSERT_FALSE(MainMenuButtons::IsGarageOpen());
    server.Stop();
    ASSERT_TRUE(RunUntil(MainMenuButtons::IsGarageOpen));
    RunSeconds(3);

    EXPECT_EQ(TruckCount(), 1u);
    EXPECT_EQ(Own().GetColorsString(), paint);
    TapOn("ConnectionLost/OK");
    TapOn("Tabs/Multiplayer");
    EXPECT_TRUE(Find("Friends/ConnectionError").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Friends/Online").GetComponent<UIToggle>()->Value());
    TapOn("Bar/Drive");
    RunSeconds(2);
    EXPECT_TRUE(DriveUntil([] { return Length(Own().body->Velocity()) > 3; }));
}

TEST_F(RoomTest, ASwitchThatFindsNoServerSaysSoOnceItHasHadTimeAndStaysOn) {
    OpenFriendsAsAda();
    const auto placeOfSwitch = [] { return Find("Friends/IdAndSwitch").Parent()->name; };
    const auto isErrorShown = [] { return Find("Friends/ConnectionError").IsActiveInHierarchy(); };
    EXPECT_EQ(placeOfSwitch(), "OfflinePlace");
    server.Stop();
    TapOn("Friends/Online");
    EXPECT_EQ(placeOfSwitch(), "OnlinePlace");
    RunSeconds(2.5f);
    EXPECT_FALSE(isErrorShown()) << "before the switch has had its three seconds";
    EXPECT_TRUE(RunUntil(isErrorShown, 8));
    RunSeconds(3);
    EXPECT_TRUE(Find("Friends/Online").GetComponent<UIToggle>()->Value());
    EXPECT_EQ(placeOfSwitch(), "OnlinePlace");

    TapOn("Friends/Online");
    EXPECT_FALSE(isErrorShown());
    EXPECT_EQ(placeOfSwitch(), "OfflinePlace");
}

// The player's truck goes with the room. One who stays online gets it back from his connection,
// and one who switches off in a room from the check that follows leaving it.
TEST_F(RoomTest, OutOfARoomThePlayerHasHisOwnTruckOnlineAndOffline) {
    const auto hasOneOwnTruck = [] {
        return TruckMainMaster::SelectedTruck() && TruckCount() == 1 &&
               !TruckSelectionGUI::Instance()->IsLoading();
    };
    HostAsAda();
    TapOn("Hud/Garage");
    RunSeconds(2);
    TapOn("Tabs/Multiplayer");
    TapOn("Room/Leave");
    TapOn("LeaveQuestion/Yes");
    ASSERT_TRUE(RunUntil([] { return !Realtime::InRoom(); }));
    EXPECT_TRUE(RunUntil(hasOneOwnTruck));
    RunSeconds(6);
    EXPECT_TRUE(Realtime::IsConnected());
    EXPECT_TRUE(hasOneOwnTruck());

    TapOn("Rooms/SetUpHosting");
    TapOn("Hosting/Host");
    ASSERT_TRUE(RunUntil(Realtime::InRoom));
    RunSeconds(2);
    TapOn("Friends/Online");
    ASSERT_TRUE(RunUntil([] { return Realtime::State() == ClientState::Disconnected; }));
    EXPECT_TRUE(RunUntil(hasOneOwnTruck));
    RunSeconds(2);
    EXPECT_TRUE(Find("Friends/Off").IsActiveInHierarchy());
    TapOn("Bar/Drive");
    RunSeconds(2);
    EXPECT_TRUE(DriveUntil([] { return Length(Own().body->Velocity()) > 3; }));
}

// The tab's badge asks a new player to look at friends; once he has, it waits for the next start
// and then asks for an account while he has none.
TEST_F(RoomTest, TheFriendsTabsBadgeGoesOnceTheTabIsOpenedAndAsksForAnAccountNextTime) {
    StartOn("phone");
    MessagingAuth::OnCreateAccount();
    Settle();
    for (const bool isFirstStart : {true, false}) {
        SCOPED_TRACE(isFirstStart);
        OpenGarage();
        const MultiplayerMain& menu = *MultiplayerMain::Instance();
        EXPECT_EQ(menu.multiplayerReminder->IsActive(), isFirstStart);
        EXPECT_EQ(menu.createSaveReminder->IsActive(), !isFirstStart);
        TapOn("Tabs/Multiplayer");
        RunSeconds(2);
        EXPECT_FALSE(menu.multiplayerReminder->IsActive());
        EXPECT_FALSE(menu.createSaveReminder->IsActive());
    }
}

// Both players are guests here, so that each can keep pictures of his own screen. Nobody is put
// back online behind his back: each switches on again once he likes.
TEST_F(RoomTest, ALostServerIsToldOnceAndBothPlayersSwitchBackOnlineWhenItReturns) {
    Guest bob("Bob", server.Address());
    Guest cyd("Cyd", server.Address());
    const std::string host = R"(tap Rooms/SetUpHosting
        tap Hosting/Host
        wait Players says Bob
        wait 2
        tap Bar/Drive
        wait 2)";
    Play(cyd, "wait 1");
    Play(bob, "type FriendId Cyd\ntap AddFriend/Add\nwait 1\n" + host);
    Play(cyd, ReplaceAll(kJoinAda, "Ada", "Bob") + "\nwait NameTag says Bob");

    server.Stop();
    const std::string told = R"(wait ConnectionLost within 20
        wait 3
        shot lost.png
        tap ConnectionLost/OK
        expect Bar/Drive
        tap Tabs/Multiplayer
        wait 1
        expect Friends/Room hidden
        expect Friends/Off
        expect Friends/ConnectionError says "connection was lost"
        expect Friends/Status hidden
        expect Leave hidden
        shot friends_lost.png)";
    for (Guest* player : {&bob, &cyd}) Play(*player, told);

    server.Start();
    const std::string back = R"(wait 8
        expect Friends/Off
        expect Friends/Status hidden
        tap Friends/Online
        wait Friends/Status says ConnectedToMaster within 30
        expect Friends/ConnectionError hidden
        expect Friends/Off hidden
        expect ConnectionLost hidden
        shot friends_back.png)";
    for (Guest* player : {&bob, &cyd}) Play(*player, back);
    Play(bob, host);
    Play(cyd, R"(wait FriendList says "In Room" within 20
        tap FriendList/Friend
        tap Rooms/Join
        wait Players says Bob
        shot room_again.png
        wait 3
        tap Bar/Drive
        wait NameTag says Bob
        expect ConnectionLost hidden
        shot driving_again.png)");
}

}  // namespace
}  // namespace quib
