/*
 * Answers a script's questions about the nodes, the screen and the truck. Searches walk down from
 * the top nodes with Collect, which uses up an address step by step. Questions about the screen go
 * through ShownRects, which is worked out afresh at each call, so an answer holds for the current
 * frame and has to be asked for again after the next. TruckFigures gives numbers under names, and
 * none without a truck.
 */
#include "bots/observations.h"

#include "objectives/guidance/objective_arrow.h"
#include "platform/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/ui/stacking.h"
#include "platform/world_label.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

/// The rectangles that are drawn, at least in part, from the back to the front.
std::vector<const UIRect*> ShownRects() {
    std::vector<StackedRect> stack;
    StackRects(stack);
    std::vector<const UIRect*> shown;
    for (const StackedRect& stacked : stack) {
        const Rect area = stacked.rect->ScreenRect();
        const Vector2 min = glm::max(glm::max(area.Min(), stacked.clip.Min()), Vector2(0));
        const Vector2 max = glm::min(glm::min(area.Max(), stacked.clip.Max()), Screen::Size());
        // Cut to its clip and to the screen, a rectangle counts when anything is left, even a
        // line, as the test is <=. Others that lie over it are not considered here.
        if (min.x <= max.x && min.y <= max.y) shown.push_back(stacked.rect);
    }
    return shown;
}

// The node found at the middle must be this very one, so a touchable child that lies there makes
// this false.
bool CanBeReached(const UIRect& rect) {
    return rect.isTouchable &&
           UIPointer::NodeAt(rect.ScreenRect().Center()).Get() == &rect.GetNode();
}

// A name must match in full and in case; a text in full but not in case, so text:Buy finds "BUY"
// and not "Buy now".
bool Matches(const Node& node, std::string_view step) {
    if (!step.starts_with("text:")) return node.name == step;
    const Handle<UILabel> label = node.GetComponent<UILabel>();
    return label && ToLower(label->text) == ToLower(step.substr(step.find(':') + 1));
}

// The span is a copy, so a step used up here is used up for the subtree and not for siblings. With
// A/B and the nodes A > X > B, A leaves the step B, X passes it on and B is found. The search goes
// on below a match, so nested ones are found too, parents first.
void Collect(Node& node, std::span<const std::string> steps, std::vector<Node*>& found) {
    if (Matches(node, steps.front())) {
        if (steps.size() == 1) {
            found.push_back(&node);
        } else {
            steps = steps.subspan(1);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), steps, found);
}

}  // namespace

Handle<Node> FindForScript(const std::string& address) {
    std::vector<Node*> found;
    for (const Handle<Node>& top : Scenes::TopNodes()) Collect(*top, Split(address, '/'), found);
    // A shown node ranks 2, since it is active as well, a merely active one 1 and the rest 0. Ties
    // go to the first in tree order.
    const auto rank = [](Node* node) { return node->IsActiveInHierarchy() + IsShown(*node); };
    return found.empty() ? nullptr : std::ranges::max(found, {}, rank);
}

std::vector<Node*> FindAroundTruck(const std::string& address) {
    std::vector<Node*> found;
    for (const Handle<Node>& top : Scenes::TopNodes()) Collect(*top, Split(address, '/'), found);
    std::erase_if(found, [](Node* node) { return !node->IsActiveInHierarchy(); });
    // Distances are measured from the selected truck, so one must be selected.
    const Vector3 truck = TruckMainMaster::SelectedTruck()->GetNode().Position();
    std::ranges::sort(found, {}, [truck](Node* node) { return Distance(node->Position(), truck); });
    return found;
}

bool IsShown(Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    if (!node.GetComponentInParent<UIRoot>()) return true;
    // A drawn rectangle that neither takes touches nor is a widget does not make its node shown.
    return std::ranges::any_of(ShownRects(), [&](const UIRect* rect) {
        return rect->GetNode().IsUnder(node) &&
               (rect->isTouchable || dynamic_cast<const UIWidget*>(rect));
    });
}

Rect PlaceOnScreen(Node& node) {
    const Handle<UIRect> rect = node.GetComponentInChildren<UIRect>();
    if (!rect)
        throw std::runtime_error(fmt::format("{} has no place on the screen", node.Describe()));
    return rect->ScreenRect();
}

// A world label answers at once, whether or not it is in view. Otherwise the lines come from back
// to front, as ShownRects gives them.
std::string TextOf(Node& node) {
    if (const Handle<WorldLabel> sign = node.GetComponent<WorldLabel>()) return sign->text;
    std::vector<std::string> lines;
    for (const UIRect* rect : ShownRects()) {
        const auto* label = dynamic_cast<const UILabel*>(rect);
        if (label && label->GetNode().IsUnder(node)) lines.push_back(label->text);
    }
    return Join(lines, "\n");
}

std::vector<Rect> Touchables() {
    std::vector<Rect> areas;
    for (const UIRect* rect : ShownRects()) {
        if (CanBeReached(*rect)) areas.push_back(rect->ScreenRect());
    }
    return areas;
}

void PrintTree(Node& node, int depth, int indent) {
    std::vector<std::string> kinds;
    for (const Handle<Component>& component : node.GetComponents<Component>()) {
        // The qualified call takes Object's own Describe, whatever a component overrides.
        kinds.push_back(component->Object::Describe());
    }
    fmt::print("{:{}}{}{}  {}\n", "", indent, node.name, node.IsActive() ? "" : " (off)",
               Join(kinds, ", "));
    // Depth counts the levels below this node: 0 prints the node alone.
    for (int i = 0; depth > 0 && i < node.ChildCount(); ++i)
        PrintTree(node.Child(i), depth - 1, indent + 2);
}

void PrintScreen() {
    for (const UIRect* rect : ShownRects()) {
        const Node& node = rect->GetNode();
        if (CanBeReached(*rect)) {
            fmt::print("[{}]\n", node.Path());
        }
        const auto* label = dynamic_cast<const UILabel*>(rect);
        if (label && !label->text.empty()) fmt::print("  {}: \"{}\"\n", node.name, label->text);
    }
}

namespace {

/// Whether anything solid or leafy, or a hoop, lies between the truck and the camera.
bool IsTruckHidden(const Node& truck) {
    constexpr LayerMask kBlinds = MaskOf(Layer::Default, Layer::Ground, Layer::NoWinch,
                                         Layer::Scenery, Layer::Treetop, Layer::Hoop);
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return false;
    // The ray runs from a little above the truck's position to the camera and no further, so what
    // stands behind the camera does not count.
    const Vector3 look = truck.Position() + kUp * 1.2f;
    const Vector3 sight = camera->GetNode().Position() - look;
    return Physics::Raycast(look, Normalize(sight), Length(sight), kBlinds, Triggers::Ignore)
        .has_value();
}

/// How long the run's arrow is on the screen from its tail to its tip, in pixels; 0 when it is not
/// drawn or not wholly in view.
float ArrowPixels() {
    const Handle<ObjectiveArrow> arrow = ObjectiveArrow::Instance();
    const Handle<Camera> camera = Camera::Main();
    if (!arrow || !camera) return 0;
    const Handle<MeshRenderer> model = arrow->GetNode().GetComponentInChildren<MeshRenderer>();
    if (!model || !model->IsActiveAndEnabled() || !model->mesh) return 0;
    const Bounds bounds = model->mesh->GetBounds();
    const auto onScreen = [&](float z) {
        const Vector3 end(bounds.Center().x, bounds.Center().y, z);
        return camera->WorldToScreenPoint(model->GetNode().TransformPoint(end));
    };
    // The arrow is measured along z, through the middle of its mesh's box. A tail at (100, 200)
    // and a tip at (130, 240) make 50 pixels.
    const Vector3 tail = onScreen(bounds.min.z), tip = onScreen(bounds.max.z);
    const Rect view = camera->PixelRect();
    for (const Vector3 end : {tail, tip}) {
        if (end.z <= 0 || !view.Contains(end)) return 0;
    }
    return Distance(Vector2(tail), Vector2(tip));
}

}  // namespace

std::map<std::string, float> TruckFigures(Vector3 mark) {
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    if (!master || !master->selectedTruck) return {};
    const Node& truck = master->selectedTruck->GetNode();
    const Vector3 position = truck.Position();
    // Speed is the part of the velocity along the truck's nose: negative in reverse, 0 in a pure
    // sideways slide. Moved is the straight distance from the mark, not the length of the way
    // driven.
    return {
        {"x", position.x},
        {"y", position.y},
        {"z", position.z},
        {"moved", Distance(position, mark)},
        {"heading", truck.EulerAngles().y},
        {"tilt", Angle(truck.Up(), kUp)},
        {"speed", Dot(truck.GetComponent<Rigidbody>()->Velocity(), truck.Forward())},
        {"turn", truck.GetComponent<Rigidbody>()->AngularVelocity().y * kRadToDeg},
        {"hidden", IsTruckHidden(truck) ? 1.0f : 0.0f},
        {"arrow", ArrowPixels()},
    };
}

}  // namespace quib
