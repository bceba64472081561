/*
 * Builds the controls of a room around one MultiplayerJoinRoom, which gets handles to the views
 * and whose methods their buttons call. The card at the top right holds the form for hosting, the
 * selected friend and a hint, laid over one another for the panel to pick from. The players of a
 * joined room go into the caller's slot instead. Removing a friend and leaving a room are each
 * asked about first in a dialog on the overlay.
 */
#include "content/screens/multiplayer/room_panel.h"

#include "content/ui/kit.h"
#include "multiplayer/menu/multiplayer_join_room.h"
#include "multiplayer/multiplayer_matchmaker.h"

namespace quib {
namespace {

using Panel = MultiplayerJoinRoom;

constexpr Vector2 kLobbySize{320, 290};
constexpr Vector2 kBelowTheMoney{0, -80};
constexpr float kPlayerRowHeight = 48;
constexpr uint32_t kPlayerColors[] = {0xffb224, 0x4aa8ff, 0x5fd38d, 0xf2645a,
                                      0xb68cff, 0x3fd4d0, 0xff8fc7, 0xd9e25a};

void AddHosting(Panel& panel, const Slot& slot) {
    Slot form = slot.Group("Hosting");
    panel.setupHostMultiplayerPanel = form.GetNode();
    kit::Text(form.Row(24), "Caption", "How many may join, with you?", GetTheme().caption);
    UIPopupList& seats =
        kit::PopupList(form.Row(), "Seats", "",
                       {"2 Players", "4 Players", "8 Players", "12 Players", "16 Players"});
    // Set before the handler is subscribed, so it cannot reach for the matchmaker, which
    // AddMultiplayer adds only later. The handler looks that up at each change and passes the
    // label's text, such as 8 Players.
    seats.SetValue("4 Players");
    seats.onChange.Subscribe(
        [&seats] { MultiplayerMatchmaker::Instance()->SetMaxPlayers(seats.Value()); });

    const std::vector<Slot> answers = form.BottomRow().Columns(2);
    kit::Button(answers[0], "Back", "Back").onClick.Subscribe(&panel, &Panel::Back);
    kit::Button(answers[1], "Host", "Host", kit::Look::Primary)
        .onClick.Subscribe(&panel, &Panel::Host);
}

void AddSelectedFriend(Panel& panel, const Slot& slot) {
    const Theme& theme = GetTheme();
    Slot view = slot.Group("SelectedFriend");
    panel.selectedRoomDialog = view.GetNode();
    Slot buttons = view.BottomRow(theme.rowHeight, 4);
    panel.selectedRoomBackendId = kit::Text(view, "Name", "", theme.value);
    // Remove takes 72 off the right end, and Join fills the rest.
    kit::IconButton(buttons.Right(72), "Remove", "person_remove", kit::Look::Normal, "Remove")
        .onClick.Subscribe(&panel, &Panel::RemoveRoom);
    panel.joinRoom = kit::Button(buttons, "Join", "Join", kit::Look::Primary, "login");
    panel.joinRoom->onClick.Subscribe(&panel, &Panel::JoinRoom);
}

void AddLobby(Panel& panel) {
    const Theme& theme = GetTheme();
    const Slot dock =
        kit::Dock(panel.GetNode(), "Rooms", kit::kTopRight, kLobbySize, kBelowTheMoney);
    panel.inLobby = dock.GetNode();
    Slot card = kit::Card(dock, "Card");
    kit::Title(card.Row(40), "Rooms", "meeting_room");
    // Built while the card still has all its space under the title, so the form lies over the host
    // button, the refusal line and the selected friend, and should not show along with them.
    AddHosting(panel, card);

    panel.setupHostingButton = kit::Button(card.BottomRow(theme.rowHeight, 4), "SetUpHosting",
                                           "Host a room", kit::Look::Normal, "add");
    panel.setupHostingButton->onClick.Subscribe(&panel, &Panel::ShowHosting);
    // Stacks above the host button, as that row is already taken.
    panel.refusal = kit::Text(card.BottomRow(30, 4), "Refusal", "", theme.caption);
    panel.refusal->color = theme.danger;
    panel.noSelectedRoomDialog =
        kit::Text(card, "NoSelection",
                  "Pick a friend who is in a room to join them, or host your own.", theme.paragraph)
            .GetNode();
    AddSelectedFriend(panel, card);
}

void BuildPlayerRow(Node& node, Vector2 size) {
    const Theme& theme = GetTheme();
    auto& entry = node.AddComponent<MultiplayerConnectedPlayerEntry>();
    Slot row = kit::Box(Slot(node, size), "Plate", theme.control);
    const Slot dot = row.Left(40, 0).Aligned({16, 16});
    // The rim is 22 wide around a dot of 16, as the inset of -3 adds 3 on each side.
    entry.colorRim = kit::Box(dot.Inset(-3), "Rim", theme.text, UISprite::kRound).GetNode();
    entry.colorSprite = kit::Box(dot, "Color", kWhite, UISprite::kRound);
    entry.playerNumber = kit::Text(row.Left(30, 0), "Number", "", theme.caption);
    entry.addFriend =
        kit::IconButton(row.Right(theme.rowHeight), "Befriend", "person_add", kit::Look::Plain);
    entry.playerName = kit::Text(row, "Name", "");
    // Each row keeps its own copy of the palette, in the order of the list above.
    for (const uint32_t color : kPlayerColors) entry.colors.push_back(Color::Hex(color));
}

void AddConnectedRoom(Panel& panel, const Slot& slot) {
    Slot view = slot.Group("Room");
    // Hidden from the start, as it lies where the lobby does.
    view.GetNode().SetActive(false);
    panel.connectedRoomDialog = view.GetNode();
    panel.connectedRoomBackendId = kit::ValueRow(view.Row(32), "Owner", "Room");
    kit::Button(view.BottomRow(), "Leave", "Leave room", kit::Look::Normal, "logout")
        .onClick.Subscribe(&panel, &Panel::LeaveRoom);
    const kit::ListParts list = kit::List(view, "Players", kPlayerRowHeight);
    panel.connectedPlayersGrid = list.grid;
    panel.connectedPlayersTemplate = [size = list.row.Size()](Node& node) {
        BuildPlayerRow(node, size);
    };
}

// Handles to the two things the panel needs later: the dialog to show, and the label for whom or
// what it asks about.
struct Question {
    Handle<Node> dialog;
    Handle<UILabel> subject;
};

// Cancel only hides the dialog. The other button calls `yes` and nothing else, so hiding the
// dialog then is up to that method. The verb is the button's text and begins the dialog's name, as
// in RemoveQuestion.
Question Ask(MainScene& main, Panel& panel, const std::string& verb, std::string title,
             void (Panel::*yes)()) {
    kit::DialogParts dialog =
        kit::Dialog(main.overlay, verb + "Question", std::move(title), {440, 220});
    const std::vector<Slot> answers = dialog.body.BottomRow().Columns(2);
    kit::Button(answers[0], "No", "Cancel").onClick.Subscribe([&node = dialog.node] {
        node.SetActive(false);
    });
    kit::Button(answers[1], "Yes", verb, kit::Look::Danger).onClick.Subscribe(&panel, yes);
    return {dialog.node, kit::Text(dialog.body, "Subject", "", GetTheme().value)};
}

}  // namespace

MultiplayerJoinRoom& AddRoomPanel(MainScene& main, Node& parent, const Slot& roomSlot) {
    auto& panel = kit::Layer(parent, "RoomPanel").AddComponent<Panel>();
    AddLobby(panel);
    AddConnectedRoom(panel, roomSlot);

    const Question remove =
        Ask(main, panel, "Remove", "Remove this friend?", &Panel::RemoveRoomYes);
    panel.removeRoomDialog = remove.dialog;
    panel.removeRoomBackendId = remove.subject;
    const Question leave = Ask(main, panel, "Leave", "Leave the room", &Panel::LeaveRoomYes);
    panel.leaveRoomDialog = leave.dialog;
    panel.leaveRoomBackendId = leave.subject;
    return panel;
}

}  // namespace quib
