/// Named resources: models, textures, sounds and texts that the game asks for by path.
///
/// Content registers a maker for each path. A resource is made when it is first loaded and stays
/// cached until a release finds that nothing else holds it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/node.h"

namespace quib {

class Resources {
public:
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
        Add(typeid(T), std::move(path), std::move(make));
    }
    /// `make` does the costly work once, such as building meshes, and the prefab shares the result.
    static void RegisterPrefab(std::string path, std::function<Prefab()> make);
    static void RegisterText(std::string path, std::function<std::string()> make);

    template <class T>
    static bool Exists(std::string_view path) {
        return Has(typeid(T), path);
    }
    /// A resource that is missing or cannot be made is reported as a failure and gives null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Get(typeid(T), path));
    }

    /// A copy of a prefab, named after the last part of its path plus "(Clone)". The pose is
    /// relative to the parent, and set before the copy wakes. Empty when the resource is missing.
    static Handle<Node> Instantiate(std::string_view path, const Handle<Node>& parent = {},
                                    Vector3 position = kZero, Quaternion rotation = kIdentity);

    /// The same, with `adjust` changing the finished copy before it wakes.
    static Handle<Node> InstantiateWith(std::string_view path, const Prefab& adjust,
                                        const Handle<Node>& parent = {});

    /// Drops every cached resource that nothing else holds.
    static void ReleaseUnused();

private:
    friend class Application;

    static void Add(const std::type_info& type, std::string path,
                    std::function<std::shared_ptr<void>()> make);
    static bool Has(const std::type_info& type, std::string_view path);
    static std::shared_ptr<void> Get(const std::type_info& type, std::string_view path);
    static void Clear();
};

}  // namespace quib
