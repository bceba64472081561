/// A notification with any number of listeners. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/handle.h"

namespace quib {

/// Listeners are called in the order in which they subscribed. One that has an owner goes with it.
/// Changes to the list during a call count from the next call, and an error ends only its listener.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Listener listener) { entries.push_back({nullptr, {}, std::move(listener)}); }
    void Subscribe(const Object* owner, Listener listener) {
        std::erase_if(entries, [](const Entry& entry) { return entry.IsOrphan(); });
        entries.push_back({owner, owner->GetLife(), std::move(listener)});
    }
    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of this owner.
    void Unsubscribe(const Object* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries)) {
            if (!entry.IsOrphan()) Guarded(entry.owner, [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        const Object* owner;
        Life ownerLife;
        Listener listener;

        bool IsOrphan() const { return owner && !ownerLife.IsAlive(); }
    };
    std::vector<Entry> entries;
};

}  // namespace quib
