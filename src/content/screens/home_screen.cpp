/*
 * Builds the home screen into a given node: a column with the welcome card, sponsors and links, a
 * poll in the opposite corner and a drag area behind them. The links' addresses and the sponsors'
 * looks come from home.json, whose sections are passed down to the builders. These make kit
 * widgets in the slots they get and attach the components that handle the presses. The quit dialog
 * goes to the shared overlay rather than into the holder.
 */
#include "content/screens/home_screen.h"

#include "content/description.h"
#include "content/screens/logo.h"
#include "content/screens/news_screen.h"
#include "content/ui/kit.h"
#include "garage/garage_drag_camera.h"
#include "shell/links/link_buttons.h"
#include "shell/links/sponsors_scroll_view_gui.h"
#include "shell/safe_area_ui.h"
#include "shell/startup/build_number_ui.h"
#include "shell/startup/exit_application.h"

namespace quib {
namespace {

// The logo and the version line take their rows first, because AddNews gets what is left of the
// card.
void AddWelcome(Slot card) {
    const Theme& theme = GetTheme();
    AddLogo(card.Row(72));
    const Slot foot = card.BottomRow(14, 4);
    AddNews(card);
    auto& build = card.GetNode().AddComponent<BuildNumberUI>();
    build.buildNumberAsset.buildNumber = std::string("Version ") + CurrentBundleVersion::version;
    build.buildNumber = kit::Text(foot, "Version", "", theme.caption);
    build.buildNumber->style.size = 12;
}

/// A button that would lead nowhere is left out of the row.
template <class Link>
Link& AddLink(const Slot& slot, const std::string& caption, std::string icon, bool isShown) {
    UIButton& button = kit::IconButton(slot, caption, std::move(icon), kit::Look::Glass, caption);
    button.GetNode().SetActive(isShown);
    Link& link = button.GetNode().AddComponent<Link>();
    // Link must be a component with a PressedButton method; the click calls it on the very
    // component added here.
    button.onClick.Subscribe(&link, &Link::PressedButton);
    return link;
}

void AddLinks(const Slot& slot, const Description& links) {
    // Link is deduced from the member pointer, so &TutorialButton::url yields a TutorialButton.
    // The field must be declared in that class itself: a pointer to an inherited field would name
    // the base and create that instead.
    const auto add = [&]<class Link>(std::string Link::* url, const char* member,
                                     const char* caption, const char* icon) -> Link& {
        // An empty address still creates the button, but inactive, so the returned reference is
        // valid either way.
        const auto target = links.Get<std::string>(member);
        Link& link = AddLink<Link>(slot, caption, icon, !target.empty());
        link.*url = target;
        return link;
    };
    add(&TutorialButton::url, "tutorial", "Guide", "school");
    add(&FindUsOnFacebookButton::url, "facebook", "Follow", "thumb_up");
    add(&SocialButton::socialUrl, "social", "Forum", "forum");
    add(&FeaturedGameButton::googlePlayUrl, "featuredGooglePlay", "More", "games").appleUrl =
        links.Get<std::string>("featuredApple");

    StoreButton& store = add(&StoreButton::url, "store", "Store", "store");
    const Slot face = *store.GetComponent<UIRect>();
    store.nowOpen = store.GetNode().Find("Label");
    UILabel& soon = kit::Text(face.Aligned({face.Size().x, 30}, kit::kBottom), "ComingSoon", "Soon",
                              GetTheme().caption, Align::Center);
    store.comingSoon = soon.GetNode();
}

void AddQuitButton(MainScene& main, const Slot& slot) {
    kit::DialogParts dialog =
        kit::Dialog(main.overlay, "QuitDialog", "Leave the game?", {420, 170});
    const std::vector<Slot> answers = dialog.body.BottomRow().Columns(2);
    UIButton& button = kit::IconButton(slot, "Quit", "exit_to_app", kit::Look::Glass, "Quit");
    auto& exit = button.GetNode().AddComponent<ExitApplication>();
    exit.dialog = dialog.node;
    exit.no = kit::Button(answers[0], "Stay", "Stay");
    exit.yes = kit::Button(answers[1], "Leave", "Leave", kit::Look::Danger);
}

void AddSponsors(const Slot& slot, const Description& sponsors) {
    constexpr float kChipWidth = 150;
    const Theme& theme = GetTheme();
    auto& panel = slot.Add<UIPanel>("Sponsors");
    const Slot plate = kit::Box(panel, "Plate", theme.glass, theme.controlRadius);
    Node& chips = panel.GetNode().AddChild("Chips");
    auto& grid = chips.AddComponent<UIGrid>();
    grid.columns = UIGrid::kOneRow;
    grid.cellSize = {kChipWidth, plate.Size().y};
    chips.AddComponent<SafeAreaGridUI>();

    // The cast needs the sponsors to be numbered from 0 without gaps. NameOf gives the key in the
    // description as well as the node's name and caption, so renaming a sponsor there means
    // renaming its entry in home.json.
    for (int i = 0; i < SponsorButton::kSponsorCount; ++i) {
        const auto sponsor = static_cast<SponsorButton::Sponsor>(i);
        const std::string name = SponsorButton::NameOf(sponsor);
        const Description brand = sponsors[name];
        UIButton& chip = kit::Button(Slot(chips, grid.cellSize), name, name, kit::Look::Plain,
                                     brand.Get<std::string>("icon"));
        // These lookups rely on kit::Button naming its children Icon and Label.
        chip.GetNode().Find("Icon")->GetComponent<UISprite>()->color = brand.Get<Color>("color");
        chip.GetNode().Find("Label")->GetComponent<UILabel>()->style.size =
            theme.caption.style.size;
        auto& link = chip.GetNode().AddComponent<SponsorButton>();
        link.sponsor = sponsor;
        brand.Read("url", link.sponsorUrl);
        chip.onClick.Subscribe(&link, &SponsorButton::PressedButton);
    }

    auto& view = panel.GetNode().AddComponent<UIScrollView>();
    view.content = chips;
    view.scrollsX = true;
    view.scrollsY = false;
    panel.GetNode().AddComponent<SponsorsScrollViewGUI>().speed = 0.012f;
}

/// Under everything else on the screen, a drag slides the view along the garage's row of bays.
void AddBayCamera(MainScene& main, Node& holder) {
    auto& drag = kit::Cover(holder, "Bays", kClear).GetNode().AddComponent<GarageDragCamera>();
    // Found by its path, so the camera rig has to be in the scene before this screen is built.
    drag.draggableCamera = main.scene.Find("MenuCameras/Dolly");
    drag.endsBuffer = 1;
}

}  // namespace

void BuildHomeScreen(MainScene& main, Node& holder) {
    AddBayCamera(main, holder);
    constexpr float kWidth = 270;
    constexpr Vector2 kLinkSize{60, 60};
    const Description home = Description::Load("home.json");
    // Rows of 328, 44 and 60 leave 98 of the 530 units, less the gaps, for a second line of links:
    // up to six buttons in four columns make lines of four and two.
    Slot column = kit::Dock(holder, "Welcome", kit::kTopLeft, {kWidth, 530});
    AddWelcome(kit::Card(column.Row(328), "Card", 14));
    AddSponsors(column.Row(44), home["sponsors"]);
    AddPoll(kit::Card(kit::Dock(holder, "Poll", kit::kBottomRight, {kWidth, 96}), "Card", 12),
            home["poll"]);

    Node& row = column.Row(kLinkSize.y).Left(kLinkSize.x).Group("Links").GetNode();
    auto& grid = row.AddComponent<UIGrid>();
    grid.columns = 4;
    // Cells include the gap while the buttons get kLinkSize alone, which is what keeps neighbours
    // apart.
    grid.cellSize = kLinkSize + GetTheme().gap;
    row.AddComponent<SafeAreaGridUI>();
    AddLinks(Slot(row, kLinkSize), home);
    AddQuitButton(main, Slot(row, kLinkSize));
}

}  // namespace quib
