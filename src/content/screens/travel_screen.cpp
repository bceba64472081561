/*
 * Builds the travel card and a separate camera for previewing the destination. The card's buttons,
 * labels and message are handed to the TravelLevelSelection and LevelSelectCompletion managers,
 * which are added before the controls are made. The camera hangs under the main scene, not under
 * the card.
 */
#include "content/screens/travel_screen.h"

#include "content/ui/kit.h"
#include "platform/render/camera.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

/// Far under the world, where no other camera looks.
constexpr Vector3 kStagePlace{0, -6000, 0};

Node& AddCamera(Node& scene) {
    // The camera is placed relative to the stage. Looking 34 degrees down from 3.8 up, the middle
    // of its view meets the stage's level about 5.6 ahead, near z = -0.9.
    Node& node = scene.AddChild("TravelStage", kStagePlace)
                     .AddChild("TravelCamera", {-1.35f, 3.8f, -6.5f}, Euler(34, 0, 0));
    // Switched off before the Camera component is added, so it starts out inactive.
    node.SetActive(false);
    auto& camera = node.AddComponent<Camera>();
    camera.fieldOfView = 44;
    camera.farClipPlane = 30;
    camera.depth = 10;
    camera.cullingMask = MaskOf(Layer::Preview);
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color::Hex(0x1b2636);
    return node;
}

}  // namespace

void BuildTravelScreen(MainScene& main, Node& holder) {
    auto& travel = main.AddManager<TravelLevelSelection>("Travel");
    auto& progress = main.AddManager<LevelSelectCompletion>("TravelProgress");
    travel.travelCamera = AddCamera(main.scene);
    holder.AddComponent<TravelCameraSwitch>();

    Slot card =
        kit::Card(kit::Dock(holder, "Dock", kit::kLeft, {360, kit::CardHeight(5.4f)}), "Card");
    kit::Title(card.Row(), "Travel", "explore");
    const kit::StepperParts picker = kit::Stepper(card.Row(), "World", "WORLD 1");
    travel.leftButton = picker.previous;
    travel.rightButton = picker.next;
    travel.levelNumber = picker.caption;
    travel.levelTitle = picker.value;

    // Taken before the card is divided, so the three progress rows share the space between the
    // picker and this row.
    const Slot action = card.BottomRow();
    const std::vector<Slot> rows = card.Cells(1, 3, 0);
    progress.remainingTimedLabel = kit::ValueRow(rows[0], "Races", "Races");
    progress.remainingChallengeLabel = kit::ValueRow(rows[1], "Challenges", "Challenges");
    progress.secretsLabel = kit::ValueRow(rows[2], "Secrets", "Secrets");
    // Both buttons and the message fill the same slot, so they are meant to be shown one at a
    // time.
    travel.goButton = kit::Button(action, "Go", "Go there", kit::Look::Primary, "near_me");
    travel.buyButton = kit::Button(action, "Unlock", "Unlock", kit::Look::Primary, "lock_open");
    travel.isNotMasterMessage =
        kit::Text(action, "HostOnly", "Only the host can travel", GetTheme().body, Align::Center)
            .GetNode();
}

}  // namespace quib
