/*
 * Adds a section to the wake when its feeder has moved far enough, and draws the piece that leads
 * to it from the section before. Both ends are computed from stored sections, so the next piece
 * starts where this one stops and no end has to be moved later.
 */
#include "world/marks/water_wake.h"

namespace quib {

int WaterWake::AddSkidMark(Vector3 position, float depth, Vector3 normal, float intensity,
                           int lastIndex) {
    if (intensity < 0) return kNoSection;
    lastIndex = StillOwned(lastIndex, /*source=*/0);
    if (IsTooNear(position, lastIndex)) return lastIndex;

    MarkSection& section = BeginSection(position, normal, intensity, lastIndex);
    if (!section.StartsStrip()) Join(section, skidmarks[lastIndex], depth);
    return FinishSection();
}

void WaterWake::Join(MarkSection& section, MarkSection& last, float depth) {
    // As long as the step, so that a faster wake is a wider one.
    section.Right = Cross(section.Pos - last.Pos, section.Normal);
    section.fluidDepth = Clamp(depth, 0, maxDepth);
    // The edge points keep their set width, while the length of `Right` spreads the ridges in
    // `CrossSection`: with the default lip width, a 2 m step puts the lips 1.4 m beyond the edges,
    // not 0.7.
    PlaceEdges(section, section.Pos);
    if (last.StartsStrip()) {
        last.Right = section.Right;
        last.fluidDepth = section.fluidDepth;
        PlaceEdges(last, section.Pos);
    }
    Roughen(section);
    const auto lifted = [this](const MarkSection& at) {
        return CrossSection(at, at.Normal * at.fluidDepth, 0, 0);
    };
    WritePiece(lifted(last), lifted(section));
}

}  // namespace quib
