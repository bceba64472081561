/// A named place in a scene, with children and components.
///
/// A tree is built asleep (by a Prefab or a scene's builder), so its components can be wired to one
/// another in any order; they wake together when it is whole. What is added to a tree that is
/// already awake wakes at once. The pose is stored relative to the parent, and the world pose is
/// worked out when it is asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layers.h"
#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

/// Fills an empty, sleeping node with children and components. This is what a template or a model
/// is: each call builds another copy.
using Prefab = std::function<void(Node&)>;

/// Whether a search also looks at nodes that are not active.
enum class Search { Active, All };

class Node final : public Object {
public:
    std::string name;
    std::string tag;

    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    /// The node's own flag.
    bool IsActive() const { return isActive; }
    /// Active, under active nodes only, and in a tree that is awake.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys the node with everything on and under it, at the end of the frame.
    void Destroy();
    void DestroyNow();

    // The tree.

    /// Empty for a node at the top of its scene.
    Handle<Node> Parent() const;
    /// The node at the top of this one's tree.
    Node& Root();
    /// No parent means the top of the node's scene.
    void SetParent(const Handle<Node>& newParent, bool keepWorldPose = true);
    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    /// A new last child, on this node's layer.
    Node& AddChild(std::string childName, Vector3 position = kZero,
                   Quaternion rotation = kIdentity);
    /// A new last child that wakes when `prefab` has built it.
    Node& AddChild(std::string childName, const Prefab& prefab);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Handle<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The node at a path of child names such as "Holder/Title", active or not.
    Handle<Node> Find(std::string_view path) const;
    /// The first node of this name at any depth below, active or not.
    Handle<Node> FindDeep(std::string_view nodeName) const;
    /// Visits this node and all below it, parents first. The visitor must not change the tree.
    /// The node itself is always visited, and below it a search for active nodes goes by their own
    /// flags, so it also works on a tree that is switched off or asleep as a whole.
    void Visit(const std::function<void(Node&)>& visitor, Search search = Search::Active);
    /// The names from the top of the scene down to here, joined by "/".
    std::string Path() const;
    std::string Describe() const override;

    // Components.

    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp` sets the component's fields before it wakes.
    template <class T, class SetUp>
    T& AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), Component::PhasesOf<T>()));
        setUp(component);
        component.Component::FollowNode();
        return component;
    }
    template <class T>
    T& GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }
    /// Looks at this node and then upwards.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const Node* at = this; at; at = at->parent) {
            if (Handle<T> match = at->GetComponent<T>()) return match;
        }
        return {};
    }
    /// Looks at this node and then below it, in the order of Visit.
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::Active) const {
        Handle<T> match = GetComponent<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            if ((*child)->IsIn(search)) match = (*child)->GetComponentInChildren<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        Visit([&](Node& node) { node.Collect(found); }, search);
        return found;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }
    /// Calls `callback` with each component that is awake. An error ends only its own call.
    template <class Callback>
    void Send(Callback&& callback) {
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.isAwake) Guarded(&component, [&] { callback(component); });
        }
    }

    // The pose relative to the parent.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, localRotation); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose(localPosition, rotation); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vector3 position, Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // The pose in the world.

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from here up; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const { return World().scale; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    const Matrix4& LocalToWorld() const { return World().matrix; }
    Matrix4 WorldToLocal() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vector3 position, Quaternion rotation);

    /// Points are scaled, turned and moved; directions are only turned.
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    /// Moves along the node's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + TransformDirection(offset)); }
    /// Turns by Euler angles about the node's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(glm::normalize(localRotation * Euler(angles))); }
    void RotateAround(Vector3 worldPoint, Vector3 worldAxis, float angle);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = kUp);

private:
    friend class Component;
    friend class Scenes;

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation = kIdentity;
        Vector3 scale = kOne;
    };

    bool IsIn(Search search) const { return isActive || search == Search::All; }
    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    Component& Attach(std::unique_ptr<Component> component, uint8_t phases);
    std::unique_ptr<Component> Release(Component& component);
    std::unique_ptr<Node> LeaveParent();
    void Build(const Prefab& prefab);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void DestroyComponentsOfTree();

    const WorldPose& World() const {
        if (isPoseStale) RefreshPose();
        return world;
    }
    void RefreshPose() const;
    void MarkPoseStale();

    Node* parent = nullptr;  ///< Null only for a scene's own hidden node.
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition;
    Quaternion localRotation = kIdentity;
    Vector3 localScale = kOne;
    mutable WorldPose world;
    mutable bool isPoseStale = true;
    int layer = Layer::Default;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isAsleep = false;  ///< The top of a tree that is still being built.
    bool isDying = false;
};

template <class T>
Handle<T> Component::GetComponent() const {
    return node->GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInParent() const {
    return node->GetComponentInParent<T>();
}

}  // namespace quib
