/*
 * Places markers where the tool stands and keeps them in the preferences as text. Start reads each
 * kind with GetDict and sets up its markers; later a key press in Update leads to Place, which
 * extends the kind's placements, saves all of them again and adds one marker. The placements are
 * what is saved, while `markers` holds only handles to the nodes, so that DeleteBreadCrumbs can
 * clear both.
 */
#include "workshop/objectives/bread_crumbs.h"

#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace quib {
namespace {

std::vector<std::string> Pieces(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::optional<BreadCrumbs::PosRot> ParsePose(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Pieces(text, ',')) {
        const std::optional<float> number = ParseFloat(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    if (numbers.size() != 7) return {};
    // The text has w last, but the quaternion takes it first. PoseText must keep the same order.
    return {{{numbers[0], numbers[1], numbers[2]},
             Quaternion(numbers[6], numbers[3], numbers[4], numbers[5])}};
}

std::string PoseText(const BreadCrumbs::PosRot& pose) {
    const auto& [at, turn] = pose;
    std::vector<std::string> numbers;
    for (const float number : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})
        numbers.push_back(FloatText(number));
    return Join(numbers, ",");
}

}  // namespace

BreadCrumbs::Placements BreadCrumbs::GetDict(const std::string& name) {
    Placements placements;
    for (const std::string& entry : Pieces(Preferences::GetString(name), '#')) {
        const std::vector<std::string> sides = Pieces(entry, ':');
        const std::optional<int> key = sides.size() == 2 ? ParseInt(sides[0]) : std::nullopt;
        // The pose is parsed only once the key has been read, and `sides[1]` is touched only if
        // there are two sides. If a key occurs twice, the later entry wins.
        if (const std::optional<PosRot> pose = key ? ParsePose(sides[1]) : std::nullopt) {
            placements[*key] = *pose;
        } else {
            // The entry also disappears from the preference with the next placing, because
            // SaveDict writes only what was read.
            Log::Error("{}: \"{}\" is not a placement", name, entry);
        }
    }
    return placements;
}

void BreadCrumbs::SaveDict(const std::string& name, const Placements& placements) {
    std::vector<std::string> entries;
    for (const auto& [key, pose] : placements)
        entries.push_back(fmt::format("{}:{}", key, PoseText(pose)));
    Preferences::SetString(name, Join(entries, "#"));
}

void BreadCrumbs::DeleteBreadCrumbs() {
    for (Kind* kind : Kinds()) {
        Preferences::DeleteKey(kind->name);
        kind->placements.clear();
    }
    // The list is emptied before the nodes go. A handle may have outlived its node, hence the
    // test.
    for (const Handle<Node>& marker : std::exchange(markers, {})) {
        if (marker) marker->Destroy();
    }
}

void BreadCrumbs::Start() {
    for (Kind* kind : Kinds()) {
        kind->placements = GetDict(kind->name);
        // The models must be set by now, since AddMarker calls them for each saved placement.
        for (const auto& [key, pose] : kind->placements) AddMarker(*kind, pose);
    }
}

void BreadCrumbs::Update() {
    for (Kind* kind : Kinds()) {
        // One test for both inputs, so pressing key and button in the same frame places one gate.
        if (Input::WasKeyPressed(kind->key) ||
            (kind->IsGate() && Input::GetButtonDown(kind->button)))
            Place(*kind);
    }
}

void BreadCrumbs::Place(Kind& kind) {
    const PosRot pose{GetNode().Position(), GetNode().Rotation()};
    // One past the highest key, not the count: after 1, 2 and 5 comes 6, so no placement is
    // overwritten.
    const int key = kind.placements.empty() ? 1 : kind.placements.rbegin()->first + 1;
    kind.placements[key] = pose;
    SaveDict(kind.name, kind.placements);
    AddMarker(kind, kind.IsGate() ? pose : PosRot{pose.position});
}

/// A gate faces whoever comes the way that the tool came.
void BreadCrumbs::AddMarker(const Kind& kind, const PosRot& pose) {
    markers.emplace_back(Scenes::CreateNode(kind.name, [&](Node& marker) {
        marker.SetPose(pose.position,
                       kind.IsGate() ? pose.rotation * Euler(0, 180, 0) : pose.rotation);
        kind.model(marker);
    }));
}

}  // namespace quib
