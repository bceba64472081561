/// Every panel and every error of the account dialog at a tap, without a server.

#include "content/screens/account/account_dialog.h"
#include "content/screens/loading_screen.h"
#include "content/ui/kit.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr int kAboveDialogs = 200;
constexpr float kListWidth = 190;
constexpr float kHiddenHeight = 290;  ///< The dialog hides its arrow just before the list ends.
constexpr float kArrowHeight = 24;

using Panel = std::pair<const char*, Handle<Node>>;

// The handles are copied out of `ui`, so this must run after AddAccountDialog has filled it. The
// order here is the order of the buttons in the list.
std::vector<Panel> PanelsOf(const CloudSaveDialogUI& ui) {
    return {{"Welcome", ui.playerSelection},
            {"Returning", ui.backendSplash},
            {"Afresh", ui.cloudSaveSkippedPanel},
            {"Log in", ui.loginPanel},
            {"FB log-in", ui.loginFacebookPanel},
            {"FB cancelled", ui.facebookLoginCancelledPanel},
            {"Create", ui.createPanel},
            {"Sign up", ui.signupPanel},
            {"FB sign-up", ui.signupFacebookPanel},
            {"User name", ui.createUsernamePanel},
            {"Cancelled", ui.backendLoginCancelledPanel}};
}

/// Makes the card the dialog's scrolling content, and returns the room for its rows.
Slot MakeScrolling(Slot card, CloudSaveDialogUI& ui) {
    ui.arrow =
        kit::Icon(card.BottomRow(kArrowHeight, 0), "Arrow", "expand_more", GetTheme().accent);
    const Slot view = card.Add<UIPanel>("View");
    ui.scrollablePanel = view.GetNode().AddChild("Rows");
    view.GetNode().AddComponent<UIScrollView>().content = ui.scrollablePanel;
    // The content is taller than its view by kHiddenHeight and starts at the top, so the list can
    // be scrolled by 290 units to reach its last rows.
    return Slot(*ui.scrollablePanel, view.Size())
        .Aligned(view.Size() + Vector2(0, kHiddenHeight), kit::kTop);
}

void BuildAccountDialog(Node& scene) {
    Node& screen = kit::Screen(scene, "AccountDialog");
    AddDusk(screen, "Backdrop");
    CloudSaveDialogUI& ui = AddAccountDialog(screen);
    const std::vector<Panel> panels = PanelsOf(ui);

    // The full height would hold 12 rows, which are the 11 panels and the "Next error" button.
    // From it 290 is taken for scrolling and 24 is added back for the arrow's row.
    const Vector2 size(kListWidth,
                       kit::CardHeight(panels.size() + 1) - kHiddenHeight + kArrowHeight);
    Node& layer = kit::Layer(screen, "Panels", kAboveDialogs);
    Slot rows = MakeScrolling(kit::Card(kit::Dock(layer, "Dock", kit::kLeft, size), "Card"), ui);

    // The counter is shared because it must outlive this function and keep its value between taps.
    // It only grows, and the remainder wraps it: with 5 explanations the sixth tap raises the
    // first error again.
    const auto next = std::make_shared<size_t>(0);
    kit::Button(rows.Row(), "NextError", "Next error", kit::Look::Primary)
        .onClick.Subscribe(
            &ui, [&ui, next] { (*ui.explanations[(*next)++ % ui.explanations.size()].error)(); });
    for (const auto& [caption, wanted] : panels) {
        // The whole list is copied into each handler, since `panels` ends with this function.
        // Setting every panel, and not just the wanted one, is what closes the one shown before.
        kit::Button(rows.Row(), caption, caption).onClick.Subscribe([panels, wanted] {
            for (const Panel& panel : panels) panel.second->SetActive(panel.second == wanted);
        });
    }
    ui.playerSelection->SetActive(true);
}

const WorkshopScene kScene("account-dialog", "Every panel and error of the account dialog",
                           BuildAccountDialog);

}  // namespace
}  // namespace quib
