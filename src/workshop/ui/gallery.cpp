/// Every piece of the kit on one screen.
#include "content/ui/kit.h"
#include "platform/render.h"
#include "platform/world_label.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

using kit::Look;

// Shared by the settings, form and race cards, so that the three match in size and height on the
// screen.
constexpr Vector2 kCardSize{302, 500};
constexpr Vector2 kCardShift{0, -88};

// Goes into the scene itself, not the screen: a plain colour behind the kit, and a label that
// stands in the world, turned so that it is seen at a slant.
void AddBackdrop(Node& scene) {
    auto& camera = scene.AddChild("Camera").AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color::Hex(0x6f93b4);
    auto& sign = scene.AddChild("Sign", {0, 2.95f, 6}, Euler(0, 20, 0)).AddComponent<WorldLabel>();
    sign.text = "In the world";
    sign.size = {2, 0.4f};
}

void AddTabs(Node& screen) {
    constexpr std::array<std::array<const char*, 2>, 6> kTabs = {{{"Home", "home"},
                                                                  {"Trucks", "local_shipping"},
                                                                  {"Parts", "build"},
                                                                  {"Paint", "format_paint"},
                                                                  {"Travel", "public"},
                                                                  {"Settings", "settings"}}};
    const Slot bar = kit::Card(kit::Dock(screen, "Tabs", kit::kBottom, {600, 88}), "Bar", 8);
    const std::vector<Slot> cells = bar.Columns(kTabs.size());
    for (size_t i = 0; i < kTabs.size(); ++i) {
        UIButton& tab = kit::Tab(cells[i], kTabs[i][0], kTabs[i][1], kTabs[i][0]);
        // `tab` refers to the button in the scene, not to a loop variable, so the handler can hold
        // it by reference after this function ends.
        tab.onClick.Subscribe([&tab] {
            for (const auto& mark : tab.GetNode().Parent()->GetComponentsInChildren<UITween>()) {
                // Goes through the marks under the tab's parent and plays the clicked tab's own
                // with true, the others with false, so that one tab at a time is marked.
                mark->Play(mark->GetNode().IsUnder(tab.GetNode()));
            }
        });
        // Runs the first tab's handler as a click would, so the screen opens with a tab marked.
        // The other tabs don't exist yet at this point.
        if (i == 0) tab.onClick();
    }
}

void AddSettings(Node& screen) {
    Slot card =
        kit::Card(kit::Dock(screen, "Settings", kit::kTopLeft, kCardSize, kCardShift), "Card");
    kit::Title(card.Row(44), "Suspension", "height");
    const kit::StepperParts lift = kit::Stepper(card.Row(), "Lift", "Lift");
    UISlider& spring = kit::SliderRow(card.Row(), "Spring", "Spring");
    kit::ToggleRow(card.Row(), "Winch", "Winch").SetValue(true);
    kit::Choice(card.Row(), "Axle", {"Front", "Rear", "Both"});
    kit::PopupList(card.Row(), "Bumper", "Bumper",
                   {"Stock", "Stinger", "Bull bar", "Tube", "Plate", "Stubby", "None"});
    UILabel& amount = kit::ValueRow(card.Row(36), "Amount", "Stiffness");
    UIProgressBar& bar = kit::ProgressBar(card.Row(12), "Progress");

    spring.steps = 11;
    // The slider is the one source of the value: 0.6 shows as "60 %", "6 in" and a bar at 0.6.
    // `lift` ends with this function, so the handler refers to the label behind lift.value and not
    // to `lift`.
    const auto show = [&spring, &amount, &bar, &value = lift.value] {
        amount.text = fmt::format("{:.0f} %", spring.Value() * 100);
        value.text = fmt::format("{:.0f} in", spring.Value() * 10);
        bar.SetValue(spring.Value());
    };
    spring.onChange.Subscribe(show);
    lift.previous.onClick.Subscribe([&spring] { spring.SetValue(spring.Value() - 0.1f); });
    lift.next.onClick.Subscribe([&spring] { spring.SetValue(spring.Value() + 0.1f); });
    spring.SetValue(0.6f);
    // Fills in the texts whether or not SetValue has raised onChange.
    show();
}

// Either answer simply hides the dialog. The node is returned so that AddForm's button can show it
// again.
Node& AddDialog(Node& screen) {
    kit::DialogParts dialog = kit::Dialog(screen, "Question", "Travel to the dunes?", {500, 270});
    const std::vector<Slot> answers = dialog.body.BottomRow().Columns(2);
    kit::Text(dialog.body, "Message",
              "Your friends are waiting there. The gate run that you have begun will be stopped.",
              GetTheme().paragraph);
    // Refers to the node itself, since `dialog` is gone by the time an answer is clicked.
    const auto close = [&node = dialog.node] { node.SetActive(false); };
    kit::Button(answers[0], "Stay", "Stay").onClick.Subscribe(close);
    kit::Button(answers[1], "Go", "Travel", Look::Primary, "public").onClick.Subscribe(close);
    return dialog.node;
}

void AddForm(Node& screen) {
    Slot card = kit::Card(kit::Dock(screen, "Form", kit::kTop, kCardSize, kCardShift), "Card");
    kit::Title(card.Row(44), "Sign in", "person");
    kit::TextField(card.Row(), "Email", "E-mail address");
    kit::TextField(card.Row(), "Password", "Password").isPassword = true;
    Node& dialog = AddDialog(screen);
    kit::Button(card.Row(), "Open", "Open dialog", Look::Primary, "open_in_new")
        .onClick.Subscribe([&dialog] { dialog.SetActive(true); });
    const std::vector<Slot> pair = card.Row().Columns(2);
    kit::Button(pair[0], "Remove", "Remove", Look::Danger);
    kit::Button(pair[1], "Locked", "Locked").SetEnabled(false);
    // Mixes accents, Greek, Cyrillic and a Chinese character with the byte 0xff, which never
    // occurs in valid UTF-8, so the label has to cope with a broken character as well. The space
    // after it ends the escape.
    kit::Text(card.Row(84), "Wrapped", "Long texts wrap: déjà vu, Ωμέγα, Привет. Missing: \xff 山",
              GetTheme().paragraph);
    kit::Text(card, "Cut", "A text that is far too long first shrinks and then ends in an ellipsis",
              GetTheme().body);
}

void AddList(Node& screen) {
    Slot card =
        kit::Card(kit::Dock(screen, "Courses", kit::kTopRight, kCardSize, kCardShift), "Card");
    kit::Title(card.Row(44), "Races", "sports_score");
    const kit::ListParts list = kit::List(card, "List");
    for (int race = 1; race <= 20; ++race) {
        // Every third race has the timer icon. The product comes before the remainder, so race 9
        // has 63 % 60 = 3 and reads "Best 1:03".
        kit::ListRow(list.row, fmt::format("Race{}", race), race % 3 ? "flag" : "timer",
                     fmt::format("Race {}", race), fmt::format("Best 1:{:02}", 7 * race % 60),
                     fmt::format("{},500", race));
    }
}

void AddOverlays(Node& screen) {
    const Theme& theme = GetTheme();
    kit::FloatingText(kit::Dock(screen, "Logo", kit::kTopLeft, {300, 72}), "Label", "QUIB",
                      theme.hero, Align::Start);

    const Slot loose = kit::Dock(screen, "Loose", kit::kTopRight, {72, 72});
    kit::IconButton(loose, "Camera", "videocam", Look::Glass, "Camera");
    loose.GetNode().AddComponent<UIDragObject>();
    kit::Hint(loose.Moved({-44, 0}), "Hint", "Drag me", {1, 0});

    const Slot dial = kit::Box(kit::Dock(screen, "Gauge", kit::kBottomLeft, {88, 88}), "Dial",
                               theme.glass, UISprite::kRound);
    UISprite& arc = kit::Box(dial.Inset(6), "Arc", theme.accent, UISprite::kRound);
    arc.lineWidth = 6;
    arc.fill = UISprite::Fill::Clockwise;
    arc.fillStart = -135;
    arc.fillAmount = 0.6f;
    kit::Text(dial, "Speed", "42", theme.title, Align::Center);

    // Four pixels: danger at (0, 0), good at (1, 1) and accent in the other two, shown in a slot
    // of 88 by 88.
    Image image(2, 2, theme.accent);
    image.Set(0, 0, theme.danger);
    image.Set(1, 1, theme.good);
    auto& picture =
        kit::Dock(screen, "Picture", kit::kBottomRight, {88, 88}).Add<UITexture>("Texture");
    picture.texture = std::make_shared<Texture>(image);
    picture.cornerRadius = theme.panelRadius;
}

void BuildGallery(Node& scene) {
    AddBackdrop(scene);
    Node& screen = kit::Screen(scene, "Gallery");
    // The list needs functions of one type, so a new part must take a Node& and return nothing.
    // AddDialog returns a node and is called by AddForm instead.
    for (const auto add : {AddTabs, AddSettings, AddForm, AddList, AddOverlays}) add(screen);
}

// Constructed at start-up, which hands over the name, the description and the builder; nothing
// here calls BuildGallery directly.
const WorkshopScene kScene("gallery", "Every piece of the UI kit", BuildGallery);

}  // namespace
}  // namespace quib
