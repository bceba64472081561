// What a room adds to the main scene outside its tab.
#include "content/screens/multiplayer/multiplayer_screens.h"
#include "content/ui/kit.h"
#include "multiplayer/hud/multiplayer_truck_player_names.h"
#include "multiplayer/hud/request_dialogs.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "multiplayer/menu/multiplayer_on_off.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "online/friend_manager.h"

namespace quib {
namespace {

constexpr Vector2 kRequestSize{440, 190};
constexpr Vector2 kBelowTheClock{0, -96};

// The start grid, m.
constexpr float kLaneWidth = 3.4f;
constexpr float kRowLength = 7;

// Two lanes, with seats filling a row from left to right before the next one begins behind it.
// Seat 5 has lane 1 and row 2, so it stands at x 1.7 and z -14.
std::vector<Vector3> StartGrid() {
    std::vector<Vector3> spots;
    for (int seat = 0; seat < relay::kMaxPlayers; ++seat) {
        const int lane = seat % 2, row = seat / 2;
        spots.emplace_back((lane - 0.5f) * kLaneWidth, 0, -row * kRowLength);
    }
    return spots;
}

/// A card and not a dialog, as the player may be driving. Returns the slots of its two answers.
std::vector<Slot> AddRequest(MainScene& main, RequestDialog& request, std::string subject,
                             std::string icon, const std::string& verb) {
    const Theme& theme = GetTheme();
    // The card is a separate node from the manager that holds the request, so it can be hidden
    // while the request itself stays active. It is named after that, as in RaceRequestCard.
    const Slot dock = kit::Dock(main.overlay, request.GetNode().name + "Card", kit::kTop,
                                kRequestSize, kBelowTheClock);
    dock.GetNode().SetActive(false);
    request.dialog = dock.GetNode();

    Slot card = kit::Card(dock, "Card");
    // Cut from the bottom first, so the answers span the whole card; the dial then takes 64 from
    // the right of what is left.
    const std::vector<Slot> answers = card.BottomRow().Columns(2);
    const Slot dial =
        kit::Box(card.Right(64).Aligned({64, 64}), "Countdown", theme.well, UISprite::kRound);
    request.seconds = kit::Text(dial, "Seconds", "", theme.value, Align::Center);

    Slot head = card.Row(44, 0);
    kit::Icon(head.Left(32), "Icon", std::move(icon), theme.accent);
    // Measured before the next line moves `subject` away. The label is only as wide as its text,
    // and so the number follows right behind it.
    const float width = LayOutText(subject, theme.title.style, {}).size.x + 1;
    kit::Text(head.Left(width), "Subject", std::move(subject), theme.title);
    request.number = kit::Text(head, "Number", "", theme.title);
    kit::Text(card.Left(LayOutText(verb, theme.body.style, {}).size.x + 1, 6), "Verb", verb).color =
        theme.mutedText;
    request.playerName = kit::Text(card, "Player", "");
    return answers;
}

// `Invitation` has to derive from RequestDialog, for the card and Decline, and from
// GateRunInvitation, for Join. The subject also names the manager: Race gives RaceRequest.
template <class Invitation>
void AddInvitation(MainScene& main, const std::string& subject, std::string icon) {
    auto& invitation = main.AddManager<Invitation>(subject + "Request");
    const std::vector<Slot> answers =
        AddRequest(main, invitation, subject, std::move(icon), "Invited by");
    kit::Button(answers[0], "Decline", "Decline")
        .onClick.Subscribe(&invitation, &RequestDialog::Close);
    kit::Button(answers[1], "Join", "Join", kit::Look::Primary)
        .onClick.Subscribe(&invitation, &GateRunInvitation::Join);
}

void AddTravelRequest(MainScene& main) {
    auto& travel = main.AddManager<MultiplayerUITravelRequest>("TravelRequest");
    const std::vector<Slot> answers = AddRequest(main, travel, "Off to world", "explore", "Led by");
    kit::Button(answers[0], "Leave", "Leave room")
        .onClick.Subscribe(&travel, &MultiplayerUITravelRequest::Leave);
    kit::Button(answers[1], "Accept", "Go along", kit::Look::Primary)
        .onClick.Subscribe(&travel, &RequestDialog::Close);
}

Node& AddWaitingDialog(MainScene& main) {
    // A host who travels waits behind the screen fade, and must be told why.
    constexpr int kOverTheFade = 350;
    // The layer stays active; the dock inside it is what starts hidden and is handed to the
    // matchmaker.
    Node& layer = kit::Layer(main.overlay, "WaitingLayer", kOverTheFade);
    const Slot dock = kit::Dock(layer, "Waiting", kit::kTop, {340, 64}, kBelowTheClock);
    Slot card = kit::Card(dock, "Card");
    kit::Icon(card.Left(28), "Icon", "hourglass_top", GetTheme().accent);
    kit::Text(card, "Label", "Waiting for the others\u2026");
    dock.GetNode().SetActive(false);
    return dock.GetNode();
}

// One tag for one seat, hidden from the start. The plate hangs 36 above the marker, while guest
// mark, host mark and arrow share the marker's place, each with its own handle in the component.
MultiplayerTruckPlayerNames& AddNameTag(Node& parent) {
    const Theme& theme = GetTheme();
    Node& node = parent.AddChild("NameTag");
    node.SetActive(false);
    auto& tag = node.AddComponent<MultiplayerTruckPlayerNames>();
    const Slot marker(node, Vector2(34));
    UISprite& plate = kit::Box(marker.Moved({0, 36}), "Plate", theme.glass, UISprite::kRound);
    tag.namePlate = plate;
    tag.playerNameLabel =
        kit::Text(Slot(plate).Aligned({}), "Name", "", theme.value, Align::Center);

    const auto addIcon = [](const Slot& slot, const char* name, const char* icon,
                            Color color) -> Node& {
        UISprite& sprite = kit::Icon(slot, name, icon, color);
        sprite.shadow = 2;
        return sprite.GetNode();
    };
    tag.mark = addIcon(marker, "Guest", "place", theme.text);
    tag.markHost = addIcon(marker, "Host", "stars", theme.accent);
    // The group turns about the marker's middle, so turning it carries the arrow round at a
    // distance of 30, still pointing outwards.
    const Slot pivot = marker.Group("Arrow");
    addIcon(pivot.Moved({30, 0}), "Icon", "play_arrow", theme.text);
    tag.arrowOffscreen = pivot.GetNode();
    return tag;
}

// One tag per seat is made up front, so a tag's index in the list is its seat number.
MultiplayerTruckPlayerNamesManager& AddNameTags(MainScene& main) {
    Node& layer = kit::Layer(main.hud, "NameTags", -1);
    auto& manager = layer.AddComponent<MultiplayerTruckPlayerNamesManager>();
    for (int seat = 0; seat < relay::kMaxPlayers; ++seat)
        manager.truckPlayerNames.push_back(AddNameTag(layer));
    return manager;
}

/// Badges in the corner of the tab, at most one of which shows.
void MarkTab(MainScene& main, MultiplayerMain& menu) {
    const Theme& theme = GetTheme();
    // Both names have to match the nodes of the tab bar, as each result is used at once without a
    // test for null.
    UIButton& tab = *main.menu.FindDeep("Tabs")->FindDeep("Multiplayer")->GetComponent<UIButton>();
    tab.onPress.Subscribe(&menu, &MultiplayerMain::WentToMultiplayer);
    // The badges share one square of 14, placed from the tab's middle; the account icon grows by 3
    // on each side to 20.
    const Slot corner = Slot(*tab.GetComponent<UIRect>()).Aligned(Vector2(14)).Moved({17, 26});
    menu.multiplayerReminder =
        kit::Box(corner, "Reminder", theme.accent, UISprite::kRound).GetNode();
    menu.createSaveReminder =
        kit::Icon(corner.Inset(-3), "AccountReminder", "error", theme.accent).GetNode();
    menu.onOff->multiplayerIndicator =
        kit::Box(corner, "Connected", theme.good, UISprite::kRound).GetNode();
}

}  // namespace

void AddMultiplayer(MainScene& main) {
    // BuildMultiplayerScreen has to have run: it adds this manager and sets the `onOff` that is
    // used below.
    MultiplayerMain& menu = *main.managers.GetComponentInChildren<MultiplayerMain>();
    auto& matchmaker = main.AddManager<MultiplayerMatchmaker>("Matchmaker");
    // The same label that the switch holds, so both share one line of status.
    matchmaker.connectionStatus = menu.onOff->connectionStatus;
    matchmaker.waitingDialog = AddWaitingDialog(main);
    matchmaker.multiplayerStartingPoints = StartGrid();
    main.AddManager<FriendManager>("FriendManager");

    MarkTab(main, menu);
    MultiplayerTruckPlayerNamesManager& tags = AddNameTags(main);
    AddInvitation<MultiplayerUIRaceRequest>(main, "Race", "timer");
    AddInvitation<MultiplayerUIChallengeRequest>(main, "Challenge", "flag");
    AddTravelRequest(main);
    // Runs after the requests are added, so the name tags get the rect of each card. A new kind of
    // request is picked up too if it is added above and got its card from AddRequest.
    for (const Handle<RequestDialog>& request :
         main.managers.GetComponentsInChildren<RequestDialog>(Search::All))
        tags.cards.push_back(request->dialog->GetComponent<UIRect>());
}

}  // namespace quib
