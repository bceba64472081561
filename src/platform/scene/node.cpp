/*
 * Maintains the tree of nodes: ownership, parents, activity, lookup and destruction. Each node
 * owns its children and components, while a plain pointer leads back to the parent. The topmost
 * node is a hidden holder that Parent, Root and Path leave out. Changes to activity first set the
 * flags of the whole subtree and only then let its components follow. Callbacks may change the
 * tree at any time, so destruction works on copied handles and checks them again.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/scene/stage.h"

namespace quib {
namespace {

template <class T>
auto FindOwner(const std::vector<std::unique_ptr<T>>& owners, const T* object) {
    return std::ranges::find(owners, object, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    // From the back, which is where destruction takes them from.
    const auto at =
        std::ranges::find(owners.rbegin(), owners.rend(), object, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*at);
    // A reverse iterator's base lies one element further on, so stepping once more makes it point
    // at the emptied owner. The object must be in the list, as a failed search is not handled.
    owners.erase(std::next(at).base());
    return owner;
}

}  // namespace

void Node::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) {
        throw std::out_of_range(fmt::format("there is no layer {}", newLayer));
    }
    if (std::exchange(layer, newLayer) != newLayer) Notify(&Component::OnLayerChanged);
}

void Node::SetLayerOfTree(int newLayer) {
    Visit([newLayer](Node& node) { node.SetLayer(newLayer); }, Search::All);
}

void Node::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

void Node::Destroy() {
    Stage::AtEndOfFrame(*this, [this] { DestroyNow(); });
}

void Node::DestroyNow() {
    if (std::exchange(isDying, true)) return;
    // The whole subtree is disabled first, then its components are destroyed, and only then do the
    // handles to its nodes become empty. An OnDestroy can therefore still reach every node that is
    // going.
    RefreshActivity();
    DestroyComponentsOfTree();
    Visit([](Node& node) { node.EndLife(); }, Search::All);
    if (parent) Stage::Bury(LeaveParent());
}

void Node::DestroyComponentsOfTree() {
    isDying = true;
    for (const Handle<Component>& component : GetComponents<Component>()) {
        // The handle is empty when an earlier component's callback has already destroyed this one.
        if (component) component->DestroyNow();
    }
    // An OnDestroy may move a node from deeper down to here, and then that goes too.
    do {
        for (const Handle<Node>& child : Children()) {
            // A callback may have destroyed the child or moved it elsewhere since the handles were
            // copied, and a child that moved away survives.
            if (child && child->parent == this) child->DestroyComponentsOfTree();
        }
    } while (std::ranges::any_of(children, [](const auto& child) { return !child->isDying; }));
}

Handle<Node> Node::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

Node& Node::Root() {
    return parent && parent->parent ? parent->Root() : *this;
}

void Node::SetParent(const Handle<Node>& newParent, bool keepWorldPose) {
    // An empty parent means the top level of the scene that the node is in now.
    Node& target = newParent ? *newParent : *Root().parent;
    // A dying node stays where it is, so a callback cannot carry it out of a subtree that is being
    // destroyed.
    if (&target == parent || isDying) return;
    // A node under its own descendant would form a loop, cut off from the tree.
    if (target.IsUnder(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put under itself", Describe()));
    }
    // Must be read while the old parent still applies.
    const WorldPose before = World();
    // LeaveParent searches the old parent's children, so the parent pointer may change only
    // afterwards.
    target.children.push_back(LeaveParent());
    parent = &target;
    MarkPoseStale();
    if (keepWorldPose) {
        SetPose(before.matrix[3], before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. A parent scaled to zero gives
        // no finite result, and then the local scale stays as it was.
        const Vector3 scale = before.scale / target.WorldScale();
        if (IsFinite(scale)) SetLocalScale(scale);
    }
    // Sent before activity is refreshed, so it reaches components that ran under the old parent,
    // and not those that the move is about to enable.
    Visit([](Node& node) { node.Notify(&Component::OnParentChanged); });
    RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string childName, Vector3 position, Quaternion rotation) {
    Node& child = *children.emplace_back(std::make_unique<Node>());
    child.name = std::move(childName);
    child.parent = this;
    child.layer = layer;
    child.localPosition = position;
    child.localRotation = rotation;
    // Copied without any callback, as a new child has no components to tell.
    child.isActiveInHierarchy = isActiveInHierarchy;
    return child;
}

Node& Node::AddChild(std::string childName, const Prefab& prefab) {
    Node& child = AddChild(std::move(childName));
    child.Build(prefab);
    return child;
}

void Node::Build(const Prefab& prefab) {
    // Holds back waking while the prefab runs. Children added meanwhile copy the inactive flag, so
    // the finished tree wakes as a whole in RefreshActivity. If the prefab throws, the half-built
    // node is destroyed and the error passed on.
    isAsleep = true;
    isActiveInHierarchy = false;
    try {
        prefab(*this);
    } catch (...) {
        DestroyNow();
        throw;
    }
    isAsleep = false;
    RefreshActivity();
}

std::vector<Handle<Node>> Node::Children() const {
    // A copy, so the caller may destroy or move children while going through it.
    std::vector<Handle<Node>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(child.get());
    return handles;
}

int Node::SiblingIndex() const {
    return static_cast<int>(FindOwner(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = LeaveParent();
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Anything
    // from 2 up puts it last, and a negative index first.
    const auto at = parent->children.begin() + std::clamp(index, 0, parent->ChildCount());
    parent->children.insert(at, std::move(self));
}

Handle<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name. When the rest of the path is not below this one, the search
        // goes on with the next.
        if (Handle<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Handle<Node> Node::FindDeep(std::string_view nodeName) const {
    for (const auto& child : children) {
        if (child->name == nodeName) return child.get();
        // Goes depth first, so a match below an earlier child wins over a later direct child.
        if (Handle<Node> found = child->FindDeep(nodeName)) return found;
    }
    return {};
}

void Node::Visit(const std::function<void(Node&)>& visitor, Search search) {
    visitor(*this);
    // Walks the live list, so a visitor must not add, remove or reorder children of the nodes
    // being visited.
    for (const auto& child : children) {
        if (child->IsIn(search)) child->Visit(visitor, search);
    }
}

std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

std::string Node::Describe() const {
    return fmt::format("\"{}\"", Path());
}

Component& Node::Attach(std::unique_ptr<Component> component, uint8_t phases) {
    component->node = this;
    component->phases = phases;
    Stage::Add(*component);
    return *components.emplace_back(std::move(component));
}

std::unique_ptr<Component> Node::Release(Component& component) {
    return Extract(components, &component);
}

std::unique_ptr<Node> Node::LeaveParent() {
    // Gives up ownership but leaves the parent pointer set; the caller must put the node somewhere
    // else or let it go.
    return Extract(parent->children, this);
}

void Node::RefreshActivity() {
    // All flags change before any callback runs, so each component sees the whole tree as it will
    // be.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) component->FollowNode();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool active =
        isActive && !isAsleep && !isDying && (!parent || parent->isActiveInHierarchy);
    // Where the flag does not change, nothing below can change either, so the walk ends here.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    // A node's components come before those of its children, so parents wake first.
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActivity(affected);
}

void Node::Notify(void (Component::*callback)()) {
    for (const auto& component : components) {
        if (component->isRunning) (*component.*callback)();
    }
}

}  // namespace quib
