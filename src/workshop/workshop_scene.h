/// A developer scene. Each one is a constant in its own source file:
///
///     const WorkshopScene kScene("ramps", "Slopes to climb", BuildRamps);
#pragma once

#include <map>
#include <string>

#include "platform/scene/node.h"

namespace quib {

struct WorkshopScene {
    std::string name;
    std::string summary;
    Prefab build;

    WorkshopScene(std::string name, std::string summary, Prefab build);

    static const std::map<std::string, const WorkshopScene*>& All();
    /// Throws when there is none of that name.
    static const WorkshopScene& Named(const std::string& name);

    /// Asks for the scene to replace the loaded ones.
    void Open() const;
    /// The one that the workshop opened first, to start over with.
    static const std::string& FirstOpened();
};

}  // namespace quib
