/*
 * Holds the loaded scenes as a list of hidden nodes and changes them through a queue. Load and
 * Unload only add a request; CarryOutRequests takes requests from the front, in order, once each
 * is prepared and may arrive. Open has to run first, because other functions rely on the survivors
 * at index 0 and the active scene at index 1. Close waits for the jobs still queued and then
 * removes everything.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <map>

#include "platform/jobs.h"
#include "platform/log.h"

namespace quib {
namespace {

// The transparent comparison allows lookups by string_view without building a string.
std::map<std::string, Scenes::Preparation, std::less<>> catalogue;

/// Each loaded scene is a hidden node above its top nodes. The first holds what survives loads, and
/// the second is the active scene.
std::vector<std::unique_ptr<Node>> scenes;

Node& Survivors() {
    return *scenes.at(0);
}

}  // namespace

// Shared by the queue and the caller, who can follow the request through its base. The job writes
// the prefab into build, which Arrive then uses.
struct Scenes::Pending : SceneRequest {
    std::string name;
    bool isUnload = false;
    LoadMode mode = LoadMode::Single;
    Job preparation;
    Prefab build;
};

std::vector<std::shared_ptr<Scenes::Pending>> Scenes::pending;

void Scenes::Register(std::string name, Prefab build) {
    RegisterPrepared(std::move(name), [build = std::move(build)] { return build; });
}

void Scenes::RegisterPrepared(std::string name, Preparation prepare) {
    // Replaces an earlier entry of the same name. Loads already requested keep the preparation
    // they copied.
    catalogue[std::move(name)] = std::move(prepare);
}

bool Scenes::Exists(std::string_view name) {
    return catalogue.contains(name);
}

std::shared_ptr<SceneRequest> Scenes::Load(std::string name, LoadMode mode) {
    const auto load = std::make_shared<Pending>();
    load->name = std::move(name);
    load->mode = mode;
    const auto entry = catalogue.find(load->name);
    if (entry == catalogue.end()) {
        Log::Failure("There is no scene named \"{}\"", load->name);
        // The request is finished without being queued, so a caller that waits for isDone does not
        // wait forever.
        load->isDone = true;
        return load;
    }
    // The request stays in the list until its job has ended.
    load->preparation = Job([&build = load->build, prepare = entry->second] { build = prepare(); });
    return pending.emplace_back(load);
}

std::shared_ptr<SceneRequest> Scenes::Unload(std::string name) {
    const auto unload = std::make_shared<Pending>();
    unload->name = std::move(name);
    unload->isUnload = true;
    // The name is not checked here. If no scene bears it when the request's turn comes, nothing is
    // removed.
    return pending.emplace_back(unload);
}

bool Scenes::IsLoaded(std::string_view name) {
    // A load that is still queued does not count, as its scene is added only on arrival.
    return std::ranges::any_of(scenes, [name](const auto& scene) { return scene->name == name; });
}

std::string Scenes::ActiveName() {
    return scenes.at(1)->name;
}

Node& Scenes::CreateNode(std::string name) {
    // The node belongs to the active scene and goes when that scene is removed.
    return scenes.at(1)->AddChild(std::move(name));
}

Node& Scenes::CreateNode(std::string name, const Prefab& prefab) {
    return scenes.at(1)->AddChild(std::move(name), prefab);
}

void Scenes::KeepAcrossLoads(Node& node) {
    // A single load spares the survivors, so the node outlives it. It keeps its world pose.
    node.SetParent(Survivors());
}

std::vector<Handle<Node>> Scenes::TopNodes() {
    std::vector<Handle<Node>> nodes;
    for (const auto& scene : scenes)
        std::ranges::copy(scene->Children(), std::back_inserter(nodes));
    return nodes;
}

Handle<Node> Scenes::FindNode(std::string_view path) {
    const size_t slash = path.find('/');
    Handle<Node> found;
    for (const auto& scene : scenes) {
        scene->Visit([&](Node& node) {
            // For "Hud/Title", an active node named "Hud" is sought at any depth, and then the
            // path "Title" below it. Without a slash the node itself is the result. If the rest of
            // the path is missing there, the search goes on to the next "Hud". The hidden scene
            // nodes have no parent and are passed over.
            if (found || !node.parent || node.name != path.substr(0, slash)) return;
            found = slash == std::string_view::npos ? node : node.Find(path.substr(slash + 1));
        });
    }
    return found;
}

std::vector<Handle<Node>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Handle<Node>> found;
    for (const auto& scene : scenes) {
        scene->Visit([&](Node& node) {
            if (node.tag == tag) found.emplace_back(node);
        });
    }
    return found;
}

void Scenes::Open() {
    // The order matters: the first scene becomes the survivors and the second the active one.
    AddScene("(survivors)");
    AddScene("(empty)");
}

void Scenes::CarryOutRequests() {
    // What an arriving scene asks for waits for the next frame.
    for (size_t count = pending.size(); count > 0; --count) {
        const std::shared_ptr<Pending> request = pending.front();
        request->isPrepared = request->preparation.IsDone();
        // Leaves the loop instead of skipping ahead, so a request that is not ready holds back
        // those behind it and scenes change in the order asked for.
        if (!request->isPrepared || !request->mayArrive) return;
        pending.erase(pending.begin());
        if (request->isUnload) {
            RemoveScenes([&](const Node& scene) { return scene.name == request->name; });
            // Removing the last ordinary scene would leave index 1 vacant, which ActiveName and
            // CreateNode need.
            if (scenes.size() < 2) AddScene("(empty)");
        } else {
            Arrive(*request);
        }
        // The caller may hold on to the request, so what the prefab captured is let go here.
        request->build = nullptr;
        request->isDone = true;
    }
}

void Scenes::Arrive(const Pending& load) {
    try {
        // Comes before any change to the list, so an error thrown here leaves the old scenes in
        // place.
        load.preparation.Wait();
        if (load.mode == LoadMode::Single) {
            // The new scene is in place first, to take any node that the old ones create as they
            // go.
            Node& next = AddScene(load.name);
            // Moves the new scene from the end to index 1: survivors, A, B, new becomes survivors,
            // new, A, B.
            std::rotate(scenes.begin() + 1, scenes.end() - 1, scenes.end());
            RemoveScenes(
                [&](const Node& scene) { return &scene != &next && &scene != &Survivors(); });
            // Built only after the old scenes are destroyed. The reference still holds, since the
            // list moves pointers and not nodes.
            next.Build(load.build);
        } else {
            // Goes to the end of the list, so the active scene stays the same.
            AddScene(load.name).Build(load.build);
        }
    } catch (const std::exception& error) {
        Log::Failure("The scene \"{}\" could not be loaded: {}", load.name, error.what());
        RemoveScenes([](const Node& scene) { return !scene.IsAlive(); });
        if (scenes.size() < 2) AddScene("(empty)");
    }
}

void Scenes::Close() {
    // The jobs write into their requests, so each is waited for before the requests are freed. The
    // list is emptied first, and an error from one job does not keep the others from being waited
    // for.
    for (const auto& request : std::exchange(pending, {})) {
        Guarded(nullptr, [&] { request->preparation.Wait(); });
    }
    // Everything is disabled before anything goes, so that components can still reach each other.
    for (const auto& scene : scenes) scene->SetActive(false);
    RemoveScenes([](const Node&) { return true; });
    Stage::EndFrame();
    catalogue.clear();
}

Node& Scenes::AddScene(std::string name) {
    Node& scene = *scenes.emplace_back(std::make_unique<Node>());
    scene.name = std::move(name);
    // Set by hand, as a scene node has no parent to take it from, and nodes below count as active
    // only under active ones.
    scene.isActiveInHierarchy = true;
    return scene;
}

void Scenes::RemoveScenes(const std::function<bool(const Node&)>& shouldGo) {
    // Runs backwards, so erasing an element does not shift those still to be looked at, and the
    // survivors come last.
    for (size_t i = scenes.size(); i-- > 0;) {
        if (!shouldGo(*scenes[i])) continue;
        // The scene is still in the list while it is destroyed, so the indices hold for components
        // that use Scenes as they go.
        scenes[i]->DestroyNow();
        Stage::Bury(std::move(scenes[i]));
        scenes.erase(scenes.begin() + static_cast<ptrdiff_t>(i));
    }
}

}  // namespace quib
