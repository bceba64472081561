/*
 * Holds a registry of makers under type and path, and caches what they make. Get runs a maker on
 * the first request and hands out the shared result afterwards. The Instantiate methods build node
 * trees from cached prefabs, and each copy carries a component that shares its prefab, so
 * ReleaseUnused leaves that prefab alone.
 */
#include "platform/resources.h"

#include <map>
#include <typeindex>

#include "platform/core/heap.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace quib {
namespace {

struct Entry {
    // Kept after a release, so that the next Get can make the resource again.
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> cached;
};

// The type is part of the key, so a text and a prefab may share a path.
std::map<std::pair<std::type_index, std::string>, Entry> entries;

/// Keeps a prefab cached for as long as a copy of it exists.
struct PrefabSource : Component {
    std::shared_ptr<Prefab> prefab;
};

}  // namespace

void Resources::RegisterPrefab(std::string path, std::function<Prefab()> make) {
    Register<Prefab>(std::move(path),
                     [make = std::move(make)] { return std::make_shared<Prefab>(make()); });
}

void Resources::RegisterText(std::string path, std::function<std::string()> make) {
    Register<std::string>(std::move(path), [make = std::move(make)] {
        return std::make_shared<std::string>(make());
    });
}

Handle<Node> Resources::Instantiate(std::string_view path, const Handle<Node>& parent,
                                    Vector3 position, Quaternion rotation) {
    return InstantiateWith(
        path, [&](Node& node) { node.SetLocalPose(position, rotation); }, parent);
}

Handle<Node> Resources::InstantiateWith(std::string_view path, const Prefab& adjust,
                                        const Handle<Node>& parent) {
    const std::shared_ptr<Prefab> prefab = Load<Prefab>(path);
    if (!prefab) return {};
    // "Props/Lamp" gives "Lamp(Clone)". Without a slash, rfind returns npos, adding 1 wraps it to
    // 0, and the whole path is used.
    const std::string name = fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1));
    const Prefab build = [&](Node& node) {
        (*prefab)(node);
        // The prefab may have renamed the node, so the name is set after it has run.
        node.name = name;
        node.AddComponent<PrefabSource>().prefab = prefab;
        // Runs last, so it overrides what the prefab set, and before the tree wakes.
        adjust(node);
    };
    return parent ? parent->AddChild(name, build) : Scenes::CreateNode(name, build);
}

void Resources::ReleaseUnused() {
    // A resource may be the last holder of another.
    for (bool hasReleased = true; std::exchange(hasReleased, false);) {
        for (auto& [key, entry] : entries) {
            // A count of 1 means that only the cache holds the resource; 0 means that it is not
            // made at present.
            if (entry.cached.use_count() != 1) continue;
            entry.cached.reset();
            hasReleased = true;
        }
    }
    ReturnFreedMemory();
}

void Resources::Add(const std::type_info& type, std::string path,
                    std::function<std::shared_ptr<void>()> make) {
    // Registering a key again also drops its cached resource, while those who already hold the old
    // one keep it.
    entries[{type, std::move(path)}] = {std::move(make)};
}

bool Resources::Has(const std::type_info& type, std::string_view path) {
    return entries.contains({type, std::string(path)});
}

std::shared_ptr<void> Resources::Get(const std::type_info& type, std::string_view path) {
    const auto found = entries.find({type, std::string(path)});
    if (found == entries.end()) {
        Log::Failure("There is no resource \"{}\"", path);
        return nullptr;
    }
    Entry& entry = found->second;
    try {
        // A maker that throws leaves the cache empty, so the caller gets null and the next Get
        // tries again.
        if (!entry.cached) entry.cached = entry.make();
    } catch (const std::exception& error) {
        Log::Failure("The resource \"{}\" could not be made: {}", path, error.what());
    }
    return entry.cached;
}

void Resources::Clear() {
    entries.clear();
}

}  // namespace quib
