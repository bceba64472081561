#include "platform/render/gl/still_picture.h"

namespace quib {

Print& Print::AddBytes(const void* bytes, size_t count) {
    // Fowler, Noll and Vo's FNV-1a.
    for (const auto byte : std::span(static_cast<const unsigned char*>(bytes), count)) {
        value ^= byte;
        value *= 0x100000001b3;
    }
    return *this;
}

void StillParts::Record::Clear(uint64_t newView) {
    view = newView;
    things.clear();
    placements.clear();
}

void StillParts::Record::Add(const Thing& thing, int stillFrames) {
    things[thing.key] = {thing.print, stillFrames, placements.size(), thing.placements.size()};
    placements.insert(placements.end(), thing.placements.begin(), thing.placements.end());
}

const StillParts::Seen* StillParts::Record::Unchanged(const Thing& thing) const {
    const auto found = things.find(thing.key);
    if (found == things.end()) return nullptr;
    const Seen& seen = found->second;
    if (seen.print != thing.print || seen.placementCount != thing.placements.size()) return nullptr;
    for (size_t i = 0; i < seen.placementCount; ++i) {
        const Matrix4& then = placements[seen.firstPlacement + i];
        if (thing.bounds.LargestShift(thing.placements[i], then) > thing.reach) return nullptr;
    }
    return &seen;
}

bool StillParts::IsStillView(uint64_t view) {
    if (view == last.view) return true;
    held.Clear(0);
    last.Clear(view);
    return false;
}

StillParts::Plan StillParts::Decide(uint64_t view, std::span<const Thing> things) {
    Plan plan{Use::DrawAll, std::vector<bool>(things.size())};
    const std::vector<int> stillFrames = StillFramesOf(view, things);
    if (IsHeldServing(view, things, stillFrames, plan.isInPicture)) {
        plan.use = Use::Keep;
        ++pictureAge;
    } else {
        plan.isInPicture = Redraw(view, things, stillFrames);
        if (!held.things.empty()) plan.use = Use::Renew;
    }
    Remember(view, things, stillFrames);
    return plan;
}

std::vector<int> StillParts::StillFramesOf(uint64_t view, std::span<const Thing> things) const {
    std::vector<int> stillFrames(things.size(), 0);
    for (size_t i = 0; i < things.size() && view == last.view; ++i) {
        if (const Seen* seen = last.Unchanged(things[i])) stillFrames[i] = seen->stillFrames + 1;
    }
    return stillFrames;
}

// The picture serves while each of its things is still there and looks as it did, and until
// something left out of it has settled, though not for each thing that settles in turn.
bool StillParts::IsHeldServing(uint64_t view, std::span<const Thing> things,
                               std::span<const int> stillFrames,
                               std::vector<bool>& isInPicture) const {
    if (held.things.empty() || view != held.view) return false;
    size_t heldSeen = 0;
    for (size_t i = 0; i < things.size(); ++i) {
        const Thing& thing = things[i];
        if (!held.things.contains(thing.key)) {
            const bool hasSettled = thing.mayBeKept && stillFrames[i] >= kSettledFrames;
            if (hasSettled && pictureAge >= kGrowFrames) return false;
            continue;
        }
        if (!thing.mayBeKept || !held.Unchanged(thing)) return false;
        isInPicture[i] = true;
        ++heldSeen;
    }
    return heldSeen == held.things.size();
}

// A new picture keeps what is unchanged of the old one and takes in what has settled; the first
// for a view takes all that has stood still since the frame before.
std::vector<bool> StillParts::Redraw(uint64_t view, std::span<const Thing> things,
                                     std::span<const int> stillFrames) {
    const bool isFirst = held.things.empty() || held.view != view;
    const int settled = isFirst ? 1 : kSettledFrames;
    std::vector<bool> isInPicture(things.size());
    Record picture;
    picture.Clear(view);
    for (size_t i = 0; i < things.size(); ++i) {
        const Thing& thing = things[i];
        const bool stays = !isFirst && held.Unchanged(thing);
        isInPicture[i] = thing.mayBeKept && (stays || stillFrames[i] >= settled);
        if (isInPicture[i]) picture.Add(thing, stillFrames[i]);
    }
    held = std::move(picture);
    pictureAge = 0;
    return isInPicture;
}

// Each thing is measured against where it stood when it last moved, so that no drift by less than
// its reach in each frame passes for standing still.
void StillParts::Remember(uint64_t view, std::span<const Thing> things,
                          std::span<const int> stillFrames) {
    Record next;
    next.Clear(view);
    for (size_t i = 0; i < things.size(); ++i) {
        const Seen* seen = stillFrames[i] > 0 ? last.Unchanged(things[i]) : nullptr;
        if (!seen) {
            next.Add(things[i], 0);
            continue;
        }
        Thing anchored = things[i];
        anchored.placements =
            std::span(last.placements).subspan(seen->firstPlacement, seen->placementCount);
        next.Add(anchored, stillFrames[i]);
    }
    last = std::move(next);
}

}  // namespace quib
