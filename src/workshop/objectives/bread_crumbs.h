/// Marks the places for a world's objectives by driving there. Carried on a truck, it drops a
/// marker where it is at the press of a key, and brings every marker back the next time that it
/// starts.
///
/// Each kind is one preference: its placements as "key:x,y,z,qx,qy,qz,qw", joined by "#".
#pragma once

#include <map>
#include <string>

#include "platform/scene/node.h"

namespace quib {

class BreadCrumbs final : public Component {
public:
    struct PosRot {
        Vector3 position;
        Quaternion rotation = kIdentity;  ///< The tool's own.
    };
    /// Keyed from 1 in the order of placing.
    using Placements = std::map<int, PosRot>;

    struct Kind {
        std::string name;         ///< Of its preference.
        std::string_view key;     ///< Places one.
        std::string_view button;  ///< So does this, for a gate.
        Prefab model;
        Placements placements;

        bool IsGate() const { return !button.empty(); }
    };

    Kind collectables{"Collectable", "semicolon"};
    Kind secrets{"Secret", "l"};
    Kind timedGates{"TimedGate", "k", "RightBumper"};
    Kind challengeGates{"ChallengeGate", "j", "LeftBumper"};

    /// A placement that does not parse is logged and left out.
    static Placements GetDict(const std::string& name);
    static void SaveDict(const std::string& name, const Placements& placements);
    /// Forgets every placement, and takes the markers away.
    void DeleteBreadCrumbs();

    void Start() override;
    void Update() override;

private:
    std::array<Kind*, 4> Kinds() { return {&collectables, &secrets, &timedGates, &challengeGates}; }
    void Place(Kind& kind);
    void AddMarker(const Kind& kind, const PosRot& pose);

    std::vector<Handle<Node>> markers;
};

}  // namespace quib
