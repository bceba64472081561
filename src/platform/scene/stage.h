/// The runtime's books on every component: which exist, which are due a callback, and what is to
/// be destroyed. The application drives it; game code goes through nodes and Scenes instead.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class Stage {
public:
    static void Add(Component& component);
    static void Remove(Component& component);
    /// Notes that a component has been enabled and is due its Start and its recurring callbacks.
    static void Enlist(Component& component);

    static void RunStep() { Run(Component::kStep, &Component::FixedUpdate); }
    static void RunFrame() { Run(Component::kFrame, &Component::Update); }
    static void RunLateFrame() { Run(Component::kLateFrame, &Component::LateUpdate); }
    static void RunGui() { Run(Component::kGui, &Component::OnGUI); }
    /// Calls every component that is active and enabled.
    static void Broadcast(const std::function<void(Component&)>& callback);

    /// Runs `action` when the frame ends, if `subject` is still alive then.
    static void AtEndOfFrame(const Object& subject, std::function<void()> action);
    /// Keeps a destroyed object's memory until the frame ends, as one of its methods may be
    /// running.
    static void Bury(std::unique_ptr<Object> object);
    static void EndFrame();

    /// The components of every type for which `isWanted` accepts one example, oldest first.
    static std::vector<Component*> FindAll(bool (*isWanted)(Component&));
    /// The oldest component of exactly this type, an active one if there is any.
    static Component* FindExact(const std::type_info& type);

private:
    static void StartNewcomers();
    static void Run(Component::Phase phase, void (Component::*callback)());
};

}  // namespace quib
