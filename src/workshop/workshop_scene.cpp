/*
 * Scenes enter a shared map as their constants are constructed, and Open registers one with the
 * scene system and loads it by name. The map keeps addresses, so a scene must not be moved or
 * destroyed while it is listed.
 */
#include "workshop/workshop_scene.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/scene/scenes.h"

namespace quib {
namespace {

std::string& First() {
    static std::string first;
    return first;
}

// A local static is made at its first use, so scene constants in other source files can register
// in whatever order they are initialised.
std::map<std::string, const WorkshopScene*>& Registry() {
    static std::map<std::string, const WorkshopScene*> registry;
    return registry;
}

}  // namespace

WorkshopScene::WorkshopScene(std::string name, std::string summary, Prefab build)
    : name(std::move(name)), summary(std::move(summary)), build(std::move(build)) {
    // A second scene of the same name takes the first one's place.
    Registry()[this->name] = this;
}

const std::map<std::string, const WorkshopScene*>& WorkshopScene::All() {
    return Registry();
}

const WorkshopScene& WorkshopScene::Named(const std::string& name) {
    if (!All().contains(name)) {
        throw std::runtime_error(fmt::format("there is no workshop scene \"{}\"", name));
    }
    return *All().at(name);
}

const std::string& WorkshopScene::FirstOpened() {
    return First();
}

void WorkshopScene::Open() const {
    if (First().empty()) First() = name;
    Scenes::Register(name, build);
    Scenes::Load(name);
}

}  // namespace quib
