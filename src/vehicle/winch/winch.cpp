// Switching the winch, and choosing its anchor.
#include "vehicle/winch/winch.h"

#include "controls/buttons/winch_button.h"
#include "garage/screens/parts_category_gui.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "shell/sound/sound_settings_gui.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kInterfaceHeight = 720;
constexpr float kCursorSpeed = 390;  ///< Interface units per second.
constexpr float kFlagLift = 0.05f;
/// The hint on how to aim stands this far above the middle of the screen, clear of the truck, and
/// rises to stay this far above the cursor rather than hide what it points at; near the top of the
/// screen it goes this far below, under the notice of a miss. Interface units.
constexpr float kHintLowest = 170, kHintAboveCursor = 100, kHintBelowCursor = 165;

float PixelsPerUnit() {
    return Screen::height / kInterfaceHeight;
}

/// The winch button's panel, which covers the screen, in interface units.
Vector2 AimingArea() {
    const auto button = WinchButton::Instance();
    return button && button->uiPanel ? button->uiPanel->size : Screen::Size() / PixelsPerUnit();
}

/// A finger that lands on a pedal or a button is not pointing at the world behind it.
std::optional<Vector2> NewTapOnWorld() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != Touch::Phase::Began) continue;
        const Handle<Node> under = UIPointer::NodeAt(touch.position);
        if (!under || !under->GetComponent<ControlButtons>()) return touch.position;
    }
    return std::nullopt;
}

}  // namespace

// The cursor stays within the winch button's panel, which covers the screen.
void Winch::WinchInput::Set(Vector2 delta) {
    const Vector2 panel = AimingArea();
    positionController = glm::clamp(positionController + delta * kCursorSpeed * Time::RealDelta(),
                                    -panel / 2.0f, panel / 2.0f);
    Log::Info("{0}  {1}  {2}  {3}  {4}", Screen::height, PixelsPerUnit(),
              fmt::format("({:.1f}, {:.1f})", positionController.x, positionController.y), panel.y,
              panel.x);
    ShowCursor(true);
}

Vector2 Winch::WinchInput::ScreenPoint() const {
    const auto button = WinchButton::Instance();
    return button && button->winchCursor
               ? ScreenPointOf(*button->winchCursor)
               : Screen::Size() / 2.0f + positionController * PixelsPerUnit();
}

void Winch::WinchInput::ShowCursor(bool isShown) {
    isCursorShown = isShown;
    if (!isShown) positionController = {};
    if (const auto hints = TutorialGUI::Instance(); hints && hints->winchTutorial) {
        // Near the top of the screen it goes under the cursor instead.
        float height = std::max(kHintLowest, positionController.y + kHintAboveCursor);
        if (height > AimingArea().y / 2 - kHintAboveCursor / 2)
            height = positionController.y - kHintBelowCursor;
        hints->winchTutorial->SetLocalPosition({0, height, 0});
    }
    if (const auto button = WinchButton::Instance()) {
        button->isWinchCursorActive = isShown;
        button->winchCursor->SetActive(isShown);
        button->winchCursor->SetLocalPosition(Vector3(positionController, 0));
    }
}

bool Winch::IsFitted() {
    const auto parts = PartsCategoryGUI::Instance();
    return !parts || parts->isWinchActive;
}

void Winch::Awake() {
    truckBody = GetComponentInParent<Rigidbody>();
    ShowRope(false);
}

void Winch::Start() {
    DetachFlag();
}

void Winch::OnDisable() {
    // The flag is not under the truck, and would stay in sight without it.
    if (isActive) Drop();
}

void Winch::OnDestroy() {
    if (winchFlag) winchFlag->Destroy();
}

void Winch::Toggle() {
    if (IsFitted()) isActive ? EndWinch() : StartWinch();
}

void Winch::StartWinch() {
    truckMass = GetTruckMass();
    isActive = true;
    if (const auto hints = TutorialGUI::Instance()) hints->EnableWinch();
}

void Winch::EndWinch() {
    isActive = isPlaced = isProxyTruck = input.isSetByController = false;
    anchorBody = nullptr;
    ShowRope(false);
    input.ShowCursor(false);
    if (const auto hints = TutorialGUI::Instance()) {
        hints->wheelTutorial->SetActive(false);
        hints->winchTutorial->SetActive(false);
    }
}

void Winch::Drop() {
    EndWinch();
    WinchButton::TurnOffWinch();
}

void Winch::Update() {
    Hum();
    if (!isActive) return;
    const bool isAnchorGone =
        isProxyTruck && !(anchorBody && anchorBody->GetNode().IsActiveInHierarchy());
    if (isAnchorGone || MainMenuButtons::IsGarageOpen()) return Drop();
    if (!isPlaced) Aim();
    if (!isPlaced) return;
    if (anchorBody) winchFlag->SetPosition(HookPoint());
    LayRope();
}

void Winch::Hum() {
    constexpr float kSmoothing = 0.1f;  // s.
    constexpr float kFaintest = 0.01f;
    if (!motor) return;
    const float speed = std::exchange(ropeRun, 0) / std::max(Time::Delta(), 1e-4f);
    const float share = isPlaced ? Clamp01(speed / winchSpeed) : 0;
    hum = Lerp(hum, share, 1 - std::exp(-Time::Delta() / kSmoothing));
    const auto settings = SoundSettingsGUI::Instance();
    motor->volume = hum * motorVolume * (settings ? settings->truckVolume : 1);
    motor->pitch = Lerp(0.7f, 1.1f, hum);
    if (motor->volume <= kFaintest) {
        motor->Stop();
    } else if (!motor->IsPlaying()) {
        motor->Play();
    }
}

void Winch::Aim() {
    const std::optional<Vector2> point =
        std::exchange(input.isSetByController, false) ? input.ScreenPoint() : NewTapOnWorld();
    const Handle<Camera> camera = point ? Camera::Main() : nullptr;
    if (camera) PlaceAnchor(camera->ScreenPointToRay(*point));
}

void Winch::PlaceAnchor(const Ray& ray) {
    if (!isActive || isPlaced) return;
    std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, maxWinchDistance,
                                                     winchPointMask, Triggers::Ignore);
    if (hit && hit->collider->GetNode().GetLayer() == Layer::Treetop) {
        hit = TrunkUnder(*hit->collider);
    }
    if (!hit) return TellMiss(ray);
    const Node& anchor = hit->collider->GetNode();
    if (anchor.GetLayer() == Layer::NoWinch) return;
    input.ShowCursor(false);

    anchorBody =
        anchor.GetLayer() == Layer::RemoteBody ? hit->collider->AttachedRigidbody() : nullptr;
    isProxyTruck = static_cast<bool>(anchorBody);
    if (anchorBody) Log::Info("{}", anchorBody->GetNode().name);
    isPlaced = true;
    if (const auto hints = TutorialGUI::Instance()) hints->SetWinchTutorialIsNeeded(false);
    const float heading = truckBody->GetNode().EulerAngles().y;
    winchFlag->SetPose(hit->point + kUp * kFlagLift, Euler(0, heading + 90, 0));
    ShowRope(true);
    // The length is taken to where the rope is tied, or a rope tied to another truck's middle
    // would start out stretched by half that truck and yank the two together.
    if (anchorBody) winchFlag->SetPosition(HookPoint());
    ropeLength = Distance(GetNode().Position(), winchFlag->Position());
    LayRope();
}

// The trunk stands in the middle of the crown, and the strap goes round it low down, on the side
// that faces the truck.
std::optional<RaycastHit> Winch::TrunkUnder(const Collider& crown) const {
    constexpr float kStrapHeight = 1, kStrapReach = 3;  // m.
    const auto foot = Physics::Raycast(crown.WorldBounds().Center(), -kUp, kInfinity,
                                       MaskOf(Layer::Default, Layer::Ground), Triggers::Ignore);
    if (!foot) return std::nullopt;
    const Vector3 aside = ProjectOnPlane(GetNode().Position() - foot->point, kUp);
    const Vector3 toward = aside == kZero ? kForward : Normalize(aside);
    return Physics::Raycast(foot->point + kUp * kStrapHeight + toward * kStrapReach, -toward,
                            kStrapReach, winchPointMask & ~MaskOf(Layer::Treetop),
                            Triggers::Ignore);
}

void Winch::TellMiss(const Ray& ray) const {
    constexpr float kFarthestSight = 5000;  // m.
    using Miss = WinchButton::Miss;
    const bool isSeen = Physics::Raycast(ray.origin, ray.direction, kFarthestSight,
                                         winchPointMask & ~MaskOf(Layer::NoWinch), Triggers::Ignore)
                            .has_value();
    const Handle<Camera> camera = Camera::Main();
    WinchButton::TellMiss(isSeen ? Miss::OutOfReach : Miss::Nothing,
                          camera ? Vector2(camera->WorldToScreenPoint(ray.origin + ray.direction))
                                 : input.ScreenPoint());
}

}  // namespace quib
