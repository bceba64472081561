/// The loaded scenes: loading and unloading them by name, and searching all of them.
///
/// A scene arrives at the start of a later frame, never inside the call that asks for it, and
/// requests are carried out in their order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/stage.h"

namespace quib {

enum class LoadMode {
    Single,    ///< Replaces every loaded scene.
    Additive,  ///< Joins them.
};

/// A request to load or unload a scene.
struct SceneRequest {
    bool mayArrive = true;  ///< While false, a prepared scene is held back.
    bool isPrepared = false;
    bool isDone = false;  ///< Also set when the load failed.
};

class Scenes {
public:
    /// Does a scene's slow work on a worker thread and returns the prefab that then builds it.
    using Preparation = std::function<Prefab()>;

    /// The prefab is handed the scene itself: what it adds are the scene's top nodes.
    static void Register(std::string name, Prefab build);
    static void RegisterPrepared(std::string name, Preparation prepare);
    static bool Exists(std::string_view name);

    static std::shared_ptr<SceneRequest> Load(std::string name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneRequest> Unload(std::string name);
    static bool IsLoaded(std::string_view name);
    /// The scene that was last loaded singly. New top nodes go there.
    static std::string ActiveName();

    /// A new top node.
    static Node& CreateNode(std::string name);
    /// A new top node that wakes when `prefab` has built it.
    static Node& CreateNode(std::string name, const Prefab& prefab);
    /// Moves a node to the top of no scene, where it survives every load.
    static void KeepAcrossLoads(Node& node);

    static std::vector<Handle<Node>> TopNodes();
    /// The first active node of this name. A path such as "Menu/Title" goes on from there.
    static Handle<Node> FindNode(std::string_view path);
    static std::vector<Handle<Node>> FindTagged(std::string_view tag);
    /// Every component that is a T, oldest first.
    template <class T>
    static std::vector<Handle<T>> FindAll(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        const auto isT = [](Component& component) {
            return dynamic_cast<T*>(&component) != nullptr;
        };
        for (Component* component : Stage::FindAll(isT)) {
            if (search == Search::All || component->GetNode().IsActiveInHierarchy()) {
                found.emplace_back(dynamic_cast<T*>(component));
            }
        }
        return found;
    }
    template <class T>
    static Handle<T> Find(Search search = Search::Active) {
        const std::vector<Handle<T>> all = FindAll<T>(search);
        return all.empty() ? Handle<T>() : all.front();
    }

private:
    friend class Application;
    struct Pending;

    static void Open();
    static void CarryOutRequests();
    static void Arrive(const Pending& load);
    static void Close();
    static Node& AddScene(std::string name);
    static void RemoveScenes(const std::function<bool(const Node&)>& shouldGo);

    static std::vector<std::shared_ptr<Pending>> pending;
};

}  // namespace quib
