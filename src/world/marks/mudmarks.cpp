/*
 * Extends a wheel's rut by a section once the wheel has gone far enough. The section takes its
 * direction from the one before, and its mesh piece is written with a sunken far end, which is
 * raised when the rut goes on. `FinishSection` comes last, since the mesh step finds the new
 * section at `markIndex`.
 */
#include "world/marks/mudmarks.h"

namespace quib {

int Mudmarks::AddSkidMark(Vector3 position, float depth, Vector3 normal, float intensity,
                          int lastIndex, Corner tireCorner) {
    if (intensity < 0) return kNoSection;
    const int source = static_cast<int>(tireCorner);
    lastIndex = StillOwned(lastIndex, source);
    // Returning the old slot keeps the distance measured from the same section, so short moves add
    // up.
    if (IsTooNear(position, lastIndex)) return lastIndex;

    MarkSection& section = BeginSection(position, normal, intensity, lastIndex);
    section.source = source;
    if (!section.StartsStrip()) {
        Join(section, skidmarks[lastIndex], depth);
        UpdateSkidmarksMesh();
    }
    return FinishSection();
}

Vector3 Mudmarks::Dive(const MarkSection& section, float along) {
    constexpr float kReach = 0.5f;  // Both along the rut and down, m.
    return (section.Forward * along - kUp) * kReach;
}

void Mudmarks::Join(MarkSection& section, MarkSection& last, float depth) const {
    section.Forward = Normalize(section.Pos - last.Pos);
    section.Right = Normalize(Cross(section.Forward, section.Normal));
    section.fluidDepth = Clamp((depth + 1) * depthMultiplier, depthMin, depthMax);
    if (!last.StartsStrip()) return PlaceEdges(section, section.Pos);

    last.Forward = section.Forward;
    last.Right = section.Right;
    last.fluidDepth = section.fluidDepth;
    // A rut's first two sections both sink half a metre down and back, so its edges first lie at
    // ground level at the third.
    for (MarkSection* sunk : {&last, &section}) PlaceEdges(*sunk, sunk->Pos + Dive(*sunk, -1));
}

void Mudmarks::UpdateSkidmarksMesh() {
    MarkSection& section = skidmarks[markIndex];
    const MarkSection& last = skidmarks[section.LastIndex];
    const auto across = [&](const MarkSection& at, Vector3 offset) {
        return CrossSection(at, offset, at.fluidDepth, last.fluidDepth);
    };

    Roughen(section);
    const Profile joint = across(last, kZero);
    // The former end was drawn diving; now that the rut goes on, it moves to the joint.
    if (!last.StartsStrip()) MoveEnd(section.LastIndex, End::Finish, joint);
    WritePiece(joint, across(section, Dive(section, 1)));

    const int oldestSlot = (markIndex + 1) % MAX_MARKS;
    // This slot is overwritten next. A blank one counts as a strip's start and is left alone.
    if (const MarkSection& oldest = skidmarks[oldestSlot]; !oldest.StartsStrip()) {
        MoveEnd(oldestSlot, End::Start, across(oldest, Dive(oldest, -1)));
    }
}

}  // namespace quib
