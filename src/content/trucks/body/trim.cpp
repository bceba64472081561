/*
 * Adds doors, seams, lamps and tailgate to a hull, placed by its measurements. Side and bonnet
 * pieces are made for the right half and mirrored, and the filler cap joins after that. At the
 * tail, flat plaques are stacked by how far they stand out beyond Tail(), towards -Z, and that
 * order decides what is seen. TailLamp gives TailTrim and BrakeLenses the same rectangle, which
 * they fill with lenses by shares of its height.
 */
#include "content/trucks/body/trim.h"

#include "content/trucks/body/cab.h"
#include "content/trucks/body/fittings.h"

namespace quib {
namespace {

// Far beyond the edges of the wall, so that a seam runs off it instead of ending on it.
constexpr float kAboveAll = 3;

Shape Door(const Hull& hull, float back, float front) {
    const float bottom = hull.design.sill + 0.09f;
    // Ends::Open keeps the U from being closed by a line across its top.
    Shape door = hull.SideSeam(
        Rounded(Outline{{back, kAboveAll}, {back, bottom}, {front, bottom}, {front, kAboveAll}},
                0.1f, 3, Ends::Open));
    const Vector3 handle = hull.Side(back + 0.17f, hull.Belt(back) - 0.125f);
    const Vector2 middle(handle.z, handle.y), recess(0.06f, 0.034f);
    door += hull.SideDecal(Rounded(Rectangle(middle - recess, middle + recess), 0.025f, 2), 0.005f)
                .Paint(kPlastic);
    return door += Box({0.03f, 0.026f, 0.16f}, 0.008f)
                       .Move(handle + Vector3(0.014f, 0.008f, 0))
                       .Paint(kChrome);
}

Shape BonnetSeams(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const float cowl = design.cab.front + 0.17f, nose = design.Nose() + design.face.bow;
    const auto edge = [&](float z) {
        return Vector2(hull.HalfWidth(z) - design.shoulder - 0.11f, z);
    };
    const Vector2 across(Hull::kSeamWidth, 0);
    constexpr int kPieces = 6;
    Shape seams =
        hull.BonnetDecal(Rectangle({0, cowl}, {hull.HalfWidth(), cowl + Hull::kSeamWidth}), 0.004f);
    // BonnetDecal needs convex outlines, so the curved edge is cut into short straight pieces.
    // Neighbours share an end point, which keeps the line unbroken.
    for (int i = 0; i < kPieces; ++i) {
        const Vector2 from = edge(std::lerp(cowl, nose, 1.0f * i / kPieces)),
                      to = edge(std::lerp(cowl, nose, (i + 1.0f) / kPieces));
        seams += hull.BonnetDecal({from, from + across, to + across, to}, 0.004f);
    }
    return std::move(seams.Paint(kSeam));
}

/// The right rear lamp, as (x, y).
Rect TailLamp(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const float top = hull.Belt(design.Tail()) - design.shoulder - 0.03f;
    // Shrinks on a shallow tail to stay 0.06 above the chin: with top at 1.0, a chin of 0.5 gives
    // the full 0.34 and one of 0.7 gives 0.24.
    const float height = std::min(0.34f, top - design.chin - 0.06f);
    return {hull.HalfWidth(design.Tail()) - design.corner - 0.06f, top - height, 0.135f, height};
}

/// A share of the rear lamp's height.
Shape TailLens(const Hull& hull, float from, float to) {
    const Rect lamp = TailLamp(hull);
    // The offsets 0.012 and 0.008 leave 0.004 between neighbouring lenses. In a lamp 0.34 high,
    // inner is 0.32, so a lens up to 0.2 ends at 0.072 and the next starts at 0.076.
    const float inner = lamp.height - 0.02f, tail = hull.design.Tail();
    return Plaque({lamp.x + 0.012f, lamp.y + 0.012f + from * inner},
                  {lamp.Max().x - 0.012f, lamp.y + 0.008f + to * inner}, 0.014f, tail,
                  tail - 0.028f);
}

Shape BedFloor(const Hull& hull) {
    const BodyDesign& design = hull.design;
    return std::move(Block({0.04f, design.floor - 0.01f, design.Tail() + 0.14f},
                           {0.1f, design.floor + 0.014f, design.cab.back - 0.04f}, 0.008f)
                         .Repeat(3, {0.14f, 0, 0})
                         .Paint(Coat(0x5c5f64, 0.4f)));
}

}  // namespace

Shape SideTrim(const Hull& hull) {
    const BodyDesign& design = hull.design;
    Shape trim = BonnetSeams(hull);
    for (const Vector2 door : design.cab.doors) trim += Door(hull, door.x, door.y);
    if (design.HasBed() && design.cab.kind == CabDesign::Kind::Closed) {
        trim += hull.SideSeam(
            {{design.cab.back - 0.012f, -kAboveAll}, {design.cab.back - 0.012f, kAboveAll}},
            0.026f);
        trim += BedFloor(hull);
    }
    const float nearNose = design.Nose() - design.corner - 0.2f,
                marker = hull.Belt(nearNose) - design.shoulder - 0.05f;
    trim +=
        hull.SideDecal(Rectangle({nearNose, marker}, {nearNose + 0.11f, marker + 0.036f}), 0.006f)
            .Paint(kAmberLens);
    // Has to come before the filler cap, which would otherwise appear on both sides.
    trim.Mirror();

    const float filler = -design.axle - design.arch.top - 0.14f;
    const Vector3 cap = hull.Side(filler, hull.Belt(filler) - 0.17f);
    return trim +=
           Cylinder(cap - kRight * 0.02f, cap + kRight * 0.014f, 0.052f, 12, 0.005f).Paint(kChrome);
}

Shape TailTrim(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const Rect lamp = TailLamp(hull);
    const float tail = design.Tail(), top = hull.Belt(tail) - design.shoulder;
    Shape trim =
        Plaque(lamp.Min(), lamp.Max(), 0.025f, tail + 0.04f, tail - 0.016f).Paint(kPlastic);
    trim += TailLens(hull, 0, 0.2f).Paint(Coat(0xcfcfc8, 1));
    trim += TailLens(hull, 0.2f, 0.42f).Paint(Coat(0xe8861a, 1));
    trim.Mirror();

    // The left edge is the right one negated, 0.03 clear of the lamps, so the tailgate needs no
    // Mirror.
    const Vector2 min(0.03f - lamp.x, design.chin + 0.07f), max(lamp.x - 0.03f, top);
    // Larger than the tailgate at the sides and below but 0.007 less proud, so it shows as a dark
    // line around it.
    trim += Plaque(min - Hull::kSeamWidth, max + Vector2(Hull::kSeamWidth, 0), 0.04f, tail + 0.02f,
                   tail - 0.003f)
                .Paint(kSeam);
    trim += Plaque(min, max, 0.035f, tail + 0.02f, tail - 0.01f).Paint(kBodyPaint);
    // The band and the frames need room: at a height of 0.4, just 0.14 is left between min.y +
    // 0.06 and top - 0.2. A shallower tailgate stays plain.
    if (max.y - min.y > 0.4f) {
        trim += Plaque({min.x + 0.02f, top - 0.15f}, max - Vector2(0.02f, 0.03f), 0.02f, tail,
                       tail - 0.018f)
                    .Paint(kMetalPaint);
        trim += Plaque({-0.13f, top - 0.125f}, {0.13f, top - 0.055f}, 0.02f, tail, tail - 0.021f)
                    .Paint(kGap);
        trim +=
            Box({0.2f, 0.03f, 0.04f}, 0.008f).Move({0, top - 0.08f, tail - 0.02f}).Paint(kChrome);
        trim += Bezel({0.29f, min.y + 0.06f}, {max.x - 0.05f, top - 0.2f}, 0.05f, 0.03f, tail,
                      tail - 0.022f)
                    .Mirror()
                    .Paint(kBodyPaint);
    }

    const Vector3 plate = PlatePosition(hull);
    const Vector2 reach(0.22f, 0.07f);
    // The surround stops 0.006 short of the plate, whose face lies exactly at PlatePosition.
    trim += Plaque(Vector2(plate) - reach - 0.012f, Vector2(plate) + reach + 0.012f, 0.02f, tail,
                   plate.z + 0.006f)
                .Paint(kPlastic);
    return trim += Plaque(Vector2(plate) - reach, Vector2(plate) + reach, 0.012f, tail, plate.z)
                       .Paint(Coat(0xf2eedd, 0.5f));
}

Shape BrakeLenses(const Hull& hull) {
    // Takes the share of the lamp that TailTrim leaves free, so the 0.42 has to match there.
    // Mirrored before the roof lamp joins, which sits in the middle.
    Shape lenses = TailLens(hull, 0.42f, 1).Mirror();
    if (hull.design.cab.kind == CabDesign::Kind::Closed) {
        const CabLevel roof = CabLevel::At(hull, 1);
        lenses += Box({0.3f, 0.036f, 0.07f}, 0.008f).Move({0, roof.y + 0.034f, roof.back + 0.025f});
    }
    return std::move(lenses.Paint(kRedLens));
}

Vector3 PlatePosition(const Hull& hull) {
    return {0, hull.design.chin + 0.19f, hull.design.Tail() - 0.024f};
}

}  // namespace quib
