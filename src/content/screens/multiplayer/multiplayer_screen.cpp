/*
 * Builds the multiplayer tab and hands its nodes and labels to the MultiplayerMain manager and its
 * helpers, whose methods the buttons call. Three notices and the signed-in layer with the friends
 * card share the top left corner. The card has two places for the own ID and the switch, and a
 * lobby whose space the players of a room share. Slots are used up as rows are cut from them, so
 * the order of the calls decides the layout.
 */
#include "content/description.h"
#include "content/screens/multiplayer/multiplayer_screens.h"
#include "content/screens/multiplayer/room_panel.h"
#include "content/ui/kit.h"
#include "multiplayer/menu/multiplayer_add_room.h"
#include "multiplayer/menu/multiplayer_join_room.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "multiplayer/menu/multiplayer_on_off.h"
#include "multiplayer/menu/multiplayer_room_list.h"
#include "platform/backend.h"
#include "shell/menu/plus_button_flashing.h"
#include "shell/menu/ui_change_label_text.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr Vector2 kFriendsSize{340, 580};
constexpr Vector2 kNoticeSize{380, 270};
constexpr float kTitleHeight = 40;
constexpr float kLineHeight = 20;
constexpr float kOffMessageHeight = 80;
constexpr float kSlideDistance = 420;
constexpr float kLogInRoom = 60;  ///< Over the notice's buttons.

// `node` is the whole notice, for showing and hiding it; `body` is what the title row has left of
// the card.
struct Notice {
    Node& node;
    UILabel& title;
    Slot body;
};

// The extra height is added to the 270 of a plain notice. `kLogInRoom` makes it 330 and so leaves
// room for a second button.
Notice AddNotice(Node& holder, std::string name, std::string title, std::string icon,
                 float extraHeight = 0) {
    const Slot dock =
        kit::Dock(holder, std::move(name), kit::kTopLeft, kNoticeSize + Vector2(0, extraHeight));
    Slot card = kit::Card(dock, "Card");
    UILabel& heading = kit::Title(card.Row(kTitleHeight), std::move(title), std::move(icon));
    return {dock.GetNode(), heading, card};
}

UILabel& AddParagraph(const Slot& slot, std::string name, std::string text) {
    UILabel& label = kit::Text(slot, std::move(name), std::move(text), GetTheme().paragraph);
    label.style.verticalAlign = Align::Start;
    return label;
}

struct SlidingCard {
    UIOnScreenControlTransitions& panel;
    Slot card;
};

/// A card that slides up into place below the notices.
SlidingCard AddSlidingCard(Node& holder, std::string name, float top, float height) {
    using Transitions = UIOnScreenControlTransitions;
    const Slot dock =
        kit::Dock(holder, std::move(name), kit::kTopLeft, {kNoticeSize.x, height}, {0, -top});
    // Two tweens on the one dock, told apart by their groups: showing starts 420 below the resting
    // place, and hiding ends there. Only the ends that lie away from it are set here.
    auto& show = dock.GetNode().AddComponent<TweenPosition>();
    auto& hide = dock.GetNode().AddComponent<TweenPosition>();
    show.from = hide.to = -kUp * kSlideDistance;
    show.group = Transitions::kShowGroup;
    hide.group = Transitions::kHideGroup;
    hide.duration = 0.15f;
    hide.easing = Easing::In;
    const Slot card = kit::Card(dock, "Holder");
    // Only the card starts hidden. The dock that carries the tweens and the transitions stays
    // active, so that they can work while the card can't be seen.
    card.GetNode().SetActive(false);
    return {dock.GetNode().AddComponent<Transitions>(), card};
}

/// Without a server a player can only say that he would drive with friends. The first time, he
/// is told what they need; the switch itself connects nothing.
void AddOnlineMode(Node& holder, Notice& notice) {
    const Theme& theme = GetTheme();
    auto& mode = notice.node.AddComponent<OnlineMode>();
    // `notice.body` belongs to the caller, so taking the row here leaves the space above it for
    // the message that AddNotices adds afterwards.
    Slot row = notice.body.BottomRow();
    kit::Button(row.Right(150), "OnlineMode", "Online mode", kit::Look::Normal, "wifi")
        .onClick.Subscribe(&mode, &OnlineMode::ToggleConnection);
    UILabel& status = kit::Text(row, "OnlineStatus", "Off: you drive alone", theme.caption);
    mode.status = status.GetNode().AddComponent<UIChangeLabelText>();
    mode.status->strings = {"On: waiting for a server"};

    auto [panel, card] = AddSlidingCard(holder, "OnlineModeNotice", kNoticeSize.y + theme.gap, 250);
    mode.userMessage = panel;
    kit::Title(card.Row(kTitleHeight), "Friends need a server", "dns");
    const Slot buttons = card.BottomRow();
    const std::vector<Slot> halves = buttons.Columns(2);
    UIButton& accept = kit::Button(halves[1], "SwitchOn", "Switch on", kit::Look::Primary);
    accept.onClick.Subscribe(&mode, &OnlineMode::SetOnlineModeConnection);
    // Accepting both sets the mode and slides the card away; the other button is bound to the
    // choice alone.
    accept.onClick.Subscribe(&panel, &UIOnScreenControlTransitions::Hide);
    UIButton& dontAsk = kit::Button(halves[0], "DontAskAgain", "Don't ask", kit::Look::Normal,
                                    "check_box_outline_blank");
    dontAsk.onClick.Subscribe(&mode, &OnlineMode::DontShowAgain);
    // It fills the empty box while it shows.
    const Node& box = *dontAsk.GetNode().Find("Icon");
    // Depends on kit::Button naming its icon node Icon, as the result of Find is used without a
    // test. The tick takes that icon's own rect and so covers it exactly.
    mode.dontShowAgainCheck =
        kit::Icon(*box.GetComponent<UIRect>(), "Check", "check_box", theme.accent).GetNode();
    mode.dontShowAgainCheck->SetActive(false);
    AddParagraph(card, "Message",
                 "Until the game is started with --server, online mode only marks that you "
                 "would like to drive with friends. Your truck stays on this device.");
}

// Builds the three notices in the same corner, each with a handle in `menu`, so no more than one
// should be active at a time. In each, the bottom rows are taken before the message, which fills
// what is left.
void AddNotices(MultiplayerMain& menu, Node& holder) {
    Notice signedOut = AddNotice(holder, "SignedOut", "You are offline", "cloud_off");
    if (!Backend::HasServer()) AddOnlineMode(holder, signedOut);
    AddParagraph(signedOut.body, "Message",
                 Backend::HasServer()
                     ? "The server is not answering. The game keeps trying, and you can drive on "
                       "your own meanwhile."
                     : "Up to sixteen friends can drive together. One of you runs quib-server, and "
                       "each starts the game with --server and the address that it prints.");
    menu.doesNotHaveBackendConnection = signedOut.node;

    // Also for a device that has no account at all, which may belong to a returning player: he
    // alone may log in here.
    Notice nameless = AddNotice(holder, "NoAccount", "Drive with friends", "people", kLogInRoom);
    // The first bottom row is the lowest, so this button stands under the one for logging in.
    kit::Button(nameless.body.BottomRow(), "CreateAccount", "Create account", kit::Look::Primary)
        .onClick.Subscribe(&menu, &MultiplayerMain::CreateAccountPressed);
    // The main scene's account dialog answers it.
    menu.logIn = kit::Button(nameless.body.BottomRow(), "LogIn", "I have an account",
                             kit::Look::Plain, "person")
                     .GetNode();
    AddParagraph(
        nameless.body, "Message",
        "An account gives you a name by which friends can find you, and keeps your game safe.");
    menu.hasBackendConnectionButNoAccount = nameless.node;

    Notice closed = AddNotice(holder, "ServiceOffline", "", "construction");
    menu.multiplayerServiceOffline = closed.node;
    menu.multiplayerServiceOfflineTitle = closed.title;
    menu.multiplayerServiceOfflineMessageSecondary =
        AddParagraph(closed.body.BottomRow(), "Secondary", "");
    menu.multiplayerServiceOfflineMessageMain = AddParagraph(closed.body, "Message", "");
}

// Takes two rows off the caller's slot, 60 and a gap in all, and leaves the next one for AddOwnId.
// The height of `idAndSwitch` counts on exactly these rows, so change them together.
MultiplayerOnOff& AddSwitch(Slot& card) {
    const Theme& theme = GetTheme();
    auto& onOff = card.GetNode().AddComponent<MultiplayerOnOff>();
    const Slot head = card.Row(kTitleHeight, 0);
    kit::Title(head, "Play online", "people");
    onOff.toggle = kit::ToggleRow(head.Inset(0, -theme.gap), "Online", "");

    const Slot line = card.Row(kLineHeight);
    // Status and error lie on the same line, so only one of them may have text at a time.
    onOff.connectionStatus = kit::Text(line, "Status", "", theme.caption);
    onOff.errorLabel = kit::Text(line, "ConnectionError", "", theme.caption);
    onOff.errorLabel->color = theme.danger;
    return onOff;
}

// The button comes off the right end first, and the caption and the ID share the rest as two lines
// without a gap between them.
MultiplayerThisPlayerId& AddOwnId(const Slot& slot) {
    const Theme& theme = GetTheme();
    Slot well = kit::Box(slot, "OwnId", theme.well);
    auto& ownId = well.GetNode().AddComponent<MultiplayerThisPlayerId>();
    Description::Load("home.json").Read("gamePage", ownId.gamePage);
    kit::IconButton(well.Right(theme.rowHeight), "Share", "content_copy", kit::Look::Plain, "Copy")
        .onClick.Subscribe(&ownId, &MultiplayerThisPlayerId::Share);
    const std::vector<Slot> lines = well.Inset(12, 5).Cells(1, 2, 0);
    kit::Text(lines[0], "Caption", "Your ID", theme.caption);
    ownId.thisPlayerIdLabel = kit::Text(lines[1], "Name", "", theme.value);
    return ownId;
}

// The slot is as high as the row, a gap of 4 and a line of 20. Once the row is taken from the
// bottom, those 20 remain for the error.
MultiplayerAddRoom& AddFriendField(const Slot& slot) {
    const Theme& theme = GetTheme();
    Slot group = slot.Group("AddFriend");
    auto& adding = group.GetNode().AddComponent<MultiplayerAddRoom>();
    Slot row = group.BottomRow(theme.rowHeight, 4);
    const Slot plus = row.Right(theme.rowHeight);
    // A soft ring breathes around it, for it is how friends are made.
    UISprite& ring = kit::Box(plus.Inset(-3), "Breathing", kWhite, theme.controlRadius + 3);
    ring.lineWidth = 2;
    ring.GetNode().AddComponent<PlusButtonFlashing>();
    adding.addRoomButton = kit::IconButton(plus, "Add", "person_add", kit::Look::Primary);
    adding.backendIdEntry = kit::TextField(row, "FriendId", "");
    adding.backendIdFlasher = adding.backendIdEntry->GetComponent<UIWidget>();
    adding.defaultColor = theme.field;
    adding.userNotFound = kit::Text(group, "Error", "", theme.caption);
    adding.userNotFound->color = theme.danger;
    return adding;
}

// Fills one row of the list, and runs again for each row made from the template. The component
// sits on the button's node, and the frame covers the button's whole rect as a thin outline.
void BuildFriendRow(Node& node, Vector2 size) {
    const Theme& theme = GetTheme();
    const kit::ListRowParts parts =
        kit::ListRow(Slot(node, size), "Friend", "person", "", "OFFLINE");
    auto& row = parts.button.GetNode().AddComponent<MultiplayerRoomEntryObject>();
    row.backendUsername = parts.title;
    row.connectionStatus = parts.detail;
    row.statusIcon = parts.icon;
    row.onlineStatusColor = theme.good;
    row.offlineStatusColor = theme.mutedText;
    row.onlineTextColor = theme.text;
    row.offlineTextColor = theme.mutedText;
    UISprite& frame = kit::Box(*parts.button.GetComponent<UIRect>(), "Selected", theme.accent);
    frame.lineWidth = 2;
    row.highlighter = frame.GetNode();
}

// The component goes on the node of `slot`, so it is switched off together with the lobby.
MultiplayerRoomList& AddFriendList(const Slot& slot, const Slot& offMessage) {
    const kit::ListParts list = kit::List(slot, "FriendList");
    auto& friends = slot.GetNode().AddComponent<MultiplayerRoomList>();
    friends.grid = list.grid;
    // The size is copied into the function, since rows may be built long after `list` is gone.
    friends.roomEntryTemplate = [size = list.row.Size()](Node& node) {
        BuildFriendRow(node, size);
    };
    friends.noRoomsMessage =
        AddParagraph(slot, "NoFriends",
                     "No friends yet. Type a friend's ID below, and give them yours.")
            .GetNode();
    friends.multiplayerOffMessage =
        AddParagraph(offMessage, "Off",
                     "Switch on to see who is out driving, and to host or join a room.")
            .GetNode();
    return friends;
}

/// Wherever the player is, for the connection goes on its own.
void AddConnectionLost(MainScene& main, MultiplayerMain& menu) {
    kit::DialogParts dialog =
        kit::Dialog(main.overlay, "ConnectionLost", "Connection lost", {520, 280});
    UIButton& ok = kit::Button(dialog.body.BottomRow(), "OK", "OK", kit::Look::Primary);
    // The capture refers to the node itself and not to `dialog`, which is gone when the button is
    // pressed.
    ok.onClick.Subscribe(&dialog.node, [&node = dialog.node] { node.SetActive(false); });
    AddParagraph(dialog.body, "Message",
                 "The server stopped answering. Your truck is back in the garage. To drive with "
                 "friends again, switch Play online on in the Friends tab.");
    menu.connectionLostDialog = dialog.node;
}

}  // namespace

void BuildMultiplayerScreen(MainScene& main, Node& holder) {
    const Theme& theme = GetTheme();
    // AddMultiplayer looks for this manager and reads its `onOff`, so this whole function has to
    // run before it.
    auto& menu = main.AddManager<MultiplayerMain>("MultiplayerMenu");
    AddNotices(menu, holder);

    Node& signedIn = kit::Layer(holder, "SignedIn");
    const Slot dock = kit::Dock(signedIn, "Friends", kit::kTopLeft, kFriendsSize);
    Slot card = kit::Card(dock, "Card");
    menu.signedIn = signedIn;
    // On, the own id and the switch head the list; off, they stand in the middle of the card.
    const Vector2 idAndSwitch(card.Size().x,
                              kTitleHeight + kLineHeight + theme.gap + theme.rowHeight);
    menu.playerIDandSwitchOnline = card.Row(idAndSwitch.y).Group("OnlinePlace").GetNode();
    Slot lobby = card.Group("Lobby");
    // Placed before the friend field takes its row, so it is centred in the whole lobby. Its
    // height holds the switch's place, a gap and 80 for the message.
    Slot offMessage = lobby.Aligned({idAndSwitch.x, idAndSwitch.y + theme.gap + kOffMessageHeight});
    const Slot offlinePlace = offMessage.Row(idAndSwitch.y);
    menu.addRoom = AddFriendField(lobby.BottomRow(theme.rowHeight + kLineHeight + 4, 4));
    menu.roomList = AddFriendList(lobby, offMessage);

    // After the list, which would take their touches.
    menu.playerIDandSwitchOffline = offlinePlace.Group("OfflinePlace").GetNode();
    // The group starts in the offline place. The online place has the same size, so the group fits
    // into either.
    Slot group = Slot(*menu.playerIDandSwitchOffline, idAndSwitch).Group("IdAndSwitch");
    menu.playerIDandSwitch = group.GetNode();
    menu.onOff = AddSwitch(group);
    menu.thisPlayerId = AddOwnId(group.Row());

    AddConnectionLost(main, menu);
    // The panel hangs under the signed-in layer and hides with it. Passing what is left of `card`
    // puts the room's players where the lobby lies, so the lobby has to be off while they show.
    menu.joinRoom = AddRoomPanel(main, signedIn, card);
    menu.joinRoom->roomList = menu.roomList;
    menu.joinRoom->stuffToTurnOff = {lobby.GetNode()};
}

}  // namespace quib
