// The friends list on its own, with rows of a label, a status and an icon.
#include "multiplayer/menu/multiplayer_add_room.h"
#include "multiplayer/menu/multiplayer_room_list.h"
#include "platform/ui.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

constexpr Color kOnline{0, 1, 0};
constexpr Color kOffline{0.5f, 0.5f, 0.5f};
constexpr Color kOnlineName{1, 1, 1};
constexpr Color kOfflineName{0.3f, 0.3f, 0.3f};

class RoomListTest : public RuntimeTest {
protected:
    RoomListTest() {
        Node& node = Scenes::CreateNode("Friends");
        list = node.AddComponent<MultiplayerRoomList>([&](MultiplayerRoomList& friends) {
            friends.grid = node.AddChild("Grid").AddComponent<UIGrid>();
            friends.noRoomsMessage = node.AddChild("NoFriends");
            friends.multiplayerOffMessage = node.AddChild("Off");
            friends.roomEntryTemplate = [](Node& row) {
                Node& button = row.AddChild("Button");
                button.AddComponent<UIRect>();
                button.AddComponent<UIButton>();
                auto& entry = button.AddComponent<MultiplayerRoomEntryObject>();
                entry.backendUsername = button.AddChild("Name").AddComponent<UILabel>();
                entry.connectionStatus = button.AddChild("Status").AddComponent<UILabel>();
                entry.statusIcon = button.AddChild("Icon").AddComponent<UISprite>();
                entry.highlighter = button.AddChild("Selected");
                entry.onlineStatusColor = kOnline;
                entry.offlineStatusColor = kOffline;
                entry.onlineTextColor = kOnlineName;
                entry.offlineTextColor = kOfflineName;
            };
        });
        RunFrames();
    }

    /// The names from the top of the list down.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Handle<Node>& row : list->grid->GetNode().Children()) {
            names.push_back(
                row->GetComponentInChildren<MultiplayerRoomEntryObject>()->backendUsername->text);
        }
        return names;
    }
    const MultiplayerRoomEntryObject& Row(const std::string& name) const {
        for (const Handle<Node>& row : list->grid->GetNode().Children()) {
            const auto entry = row->GetComponentInChildren<MultiplayerRoomEntryObject>();
            if (entry->backendUsername->text == name) return *entry;
        }
        throw std::out_of_range(name);
    }

    /// Ann is in her room, Cal and Fay are online, and Dee is in a room or offline.
    static std::vector<FriendPresence> Presences(bool isDeeOut) {
        return {{"1", true, "Ann"}, {"2", false, ""},
                {"3", true, ""},    {"4", isDeeOut, isDeeOut ? "Zed" : ""},
                {"5", false, ""},   {"6", true, ""},
                {"7", false, ""}};
    }

    Handle<MultiplayerRoomList> list;
};

TEST_F(RoomListTest, RoomsComeFirstThenOnlineEachLaterFirstThenOfflineInOrder) {
    const std::vector<backend::Friend> friends = {
        {"1", "Ann"}, {"2", "Ben"}, {"3", "Cal"}, {"4", "Dee"},
        {"5", "Eve"}, {"6", "Fay"}, {"7", "Gus"},
    };
    list->PopulateWithBackendFriends(friends, Presences(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dee", "Ann", "Fay", "Cal", "Ben", "Eve", "Gus"}));
    EXPECT_EQ(Row("Dee").backendUsername->color, kOnlineName);
    EXPECT_EQ(Row("Cal").backendUsername->color, kOnlineName);
    EXPECT_EQ(Row("Ben").backendUsername->color, kOfflineName);
    EXPECT_EQ(Row("Ben").connectionStatus->color, kOffline);

    // A friend who leaves his room for the night falls back among the offline, in list order.
    list->PopulateWithBackendFriends(friends, Presences(false));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "Fay", "Cal", "Ben", "Dee", "Eve", "Gus"}));
    EXPECT_EQ(Row("Dee").connectionStatus->text, "OFFLINE");
    EXPECT_EQ(Row("Dee").backendUsername->color, kOfflineName);
}

// What the player shares is an invitation with his id, and the game's page after it when it has
// one.
TEST(ShareTest, TheInvitationCarriesTheIdAndThePage) {
    EXPECT_EQ(MultiplayerThisPlayerId::ShareText("Ada", "https://quib.example/play"),
              "Drive with me in Quib! Add my player ID: Ada  https://quib.example/play");
    EXPECT_EQ(MultiplayerThisPlayerId::ShareText("Ada", ""),
              "Drive with me in Quib! Add my player ID: Ada");
}

}  // namespace
}  // namespace quib
