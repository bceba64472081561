/*
 * Keeps a register of components by exact type and serial, and makes their recurring callbacks in
 * rank order. An enabled component first waits in `newcomers`; the next Run moves it into the list
 * of each phase that it takes part in, calls its Start if that is still due, and only then walks
 * the phase. EndFrame runs the queued actions, then drops the turns of dead components before it
 * frees the graveyard.
 */
#include "platform/scene/stage.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/node.h"
#include "platform/scene/routine_runner.h"

namespace quib {
namespace {

using Rank = std::pair<int, uint64_t>;

// Turns sort by update order and then by serial, so the older of two equals goes first: {-1, 12}
// runs before {0, 7}, and that before {0, 9}.
struct Turn {
    Rank rank;
    Component* component;
};

struct Books {
    uint64_t nextSerial = 0;
    std::unordered_map<std::type_index, std::map<uint64_t, Component*>> byType;
    std::vector<Turn> newcomers;
    std::array<std::vector<Turn>, 4> phases;
    std::vector<std::pair<Life, std::function<void()>>> endOfFrame;
    std::vector<std::unique_ptr<Object>> graveyard;
} books;

}  // namespace

void Stage::Add(Component& component) {
    component.serial = books.nextSerial++;
    books.byType[typeid(component)].emplace(component.serial, &component);
}

void Stage::Remove(Component& component) {
    books.byType[typeid(component)].erase(component.serial);
}

void Stage::Enlist(Component& component) {
    // `isListed` is set only in StartNewcomers, so a component enabled twice before then waits
    // there twice, and its second turn is skipped.
    if (component.isListed) return;
    books.newcomers.push_back({{component.UpdateOrder(), component.serial}, &component});
}

void Stage::StartNewcomers() {
    static_assert(std::tuple_size_v<decltype(books.phases)> == Component::kPhaseCount);
    // A Start may enable more components. They land in the emptied `newcomers`, not in the batch
    // being walked, and are started by a further pass before the phase runs.
    while (!books.newcomers.empty()) {
        std::vector<Turn> batch = std::exchange(books.newcomers, {});
        std::ranges::sort(batch, {}, &Turn::rank);
        for (const Turn& turn : batch) {
            Component& component = *turn.component;
            // One that was disabled again while it waited is dropped without being marked as
            // listed, so that enabling it later enlists it anew.
            if (!component.isRunning || std::exchange(component.isListed, true)) continue;
            for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
                // The shift binds tighter than the `&`: phase 2 tests the bit of value 4.
                if (!(component.phases & 1 << phase)) continue;
                std::vector<Turn>& turns = books.phases[phase];
                turns.insert(std::ranges::upper_bound(turns, turn.rank, {}, &Turn::rank), turn);
            }
            if (!std::exchange(component.isStarted, true)) component.Call(&Component::Start);
        }
    }
}

void Stage::Run(Component::Phase phase, void (Component::*callback)()) {
    StartNewcomers();
    std::vector<Turn>& turns = books.phases[phase];
    // A callback may enable components without disturbing this walk, as Enlist touches only
    // `newcomers`. A disabled component keeps its turn and is passed over.
    for (const Turn& turn : turns) {
        if (turn.component->isRunning) turn.component->Call(callback);
    }
}

void Stage::Broadcast(const std::function<void(Component&)>& callback) {
    for (Component* component : FindAll([](Component&) { return true; })) {
        if (component->isRunning) Guarded(component, [&] { callback(*component); });
    }
}

void Stage::AtEndOfFrame(const Object& subject, std::function<void()> action) {
    books.endOfFrame.emplace_back(subject.GetLife(), std::move(action));
}

void Stage::Bury(std::unique_ptr<Object> object) {
    books.graveyard.push_back(std::move(object));
}

void Stage::EndFrame() {
    while (!books.endOfFrame.empty()) {
        for (const auto& [life, action] : std::exchange(books.endOfFrame, {})) {
            // Asked just before each action, so an earlier action that ends a subject's life
            // cancels the later ones for it.
            if (life.IsAlive()) action();
        }
    }
    RoutineRunner::Sweep();
    if (books.graveyard.empty()) return;

    // This reads through the turn's pointer, so the turns must go before the graveyard is cleared.
    const auto isDead = [](const Turn& turn) { return !turn.component->IsAlive(); };
    std::erase_if(books.newcomers, isDead);
    for (std::vector<Turn>& turns : books.phases) std::erase_if(turns, isDead);
    books.graveyard.clear();
}

std::vector<Component*> Stage::FindAll(bool (*isWanted)(Component&)) {
    std::vector<Component*> found;
    for (const auto& [type, components] : books.byType) {
        // Components are filed under their exact type, so the answer for the first holds for the
        // rest. Remove can leave a type with none.
        if (components.empty() || !isWanted(*components.begin()->second)) continue;
        for (const auto& [serial, component] : components) found.push_back(component);
    }
    std::ranges::sort(found, {}, &Component::serial);
    return found;
}

Component* Stage::FindExact(const std::type_info& type) {
    const std::map<uint64_t, Component*>& components = books.byType[type];
    for (const auto& [serial, component] : components) {
        if (component->GetNode().IsActiveInHierarchy()) return component;
    }
    return components.empty() ? nullptr : components.begin()->second;
}

}  // namespace quib
