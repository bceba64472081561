/// The "body" of a truck's description: the lines that a designer would draw.
///
/// Everything is in metres in the body's frame: X from the middle to the right, Y up from the hubs
/// of the stock truck at rest, Z forward from midway between the axles. Only the right half is
/// described.
#pragma once

#include "content/description.h"
#include "content/modeling/outline.h"

namespace quib {

struct ArchDesign {
    float height = 0;
    float foot = 0;   ///< Half its length at the sill.
    float top = 0;    ///< Half its length at full height.
    float round = 0;  ///< How far its corners are rounded.
};

struct CabDesign {
    enum class Kind { Closed, Open, Cage };

    Kind kind = Kind::Closed;
    float front = 0;  ///< Z at the belt line.
    float back = 0;
    float roof = 0;       ///< Y of its edge.
    float frontRake = 0;  ///< How far the roof stands back from `front`.
    float backRake = 0.06f;
    float lean = 0.1f;  ///< How far it stands in from the side.
    float seat = 0;     ///< Z of the front seats' backs.
    int seatRows = 1;
    bool hasContrastRoof = false;  ///< In the Metal paint.
    Outline pillars;               ///< (z, width) between the side windows, from the back.
    int blindWindows = 0;          ///< So many of them, from the back, are panels.
    Outline doors;                 ///< (back z, front z).
};

struct FaceDesign {
    enum class Grille { Bars, Mesh, Chrome, Teeth };
    enum class Lamps { Round, TwinRound, Square, Strip };

    Grille grille = Grille::Bars;
    Lamps lamps = Lamps::Round;
    float bottom = 0;  ///< Y of the band that holds both.
    float top = 0;
    float bow = 0.06f;   ///< How far its middle stands out.
    float rake = 0.08f;  ///< How far it leans back per metre of height.
};

struct BodyDesign {
    float axle = 0;  ///< Z of the front axle; the rear one is opposite.
    float hub = 0;   ///< X of the inner face of a stock tyre.

    Outline plan;     ///< (z, half width) from tail to nose.
    Outline belt;     ///< (z, y) of the top of the side.
    Outline section;  ///< (y, how far the side swells there).
    float sill = 0;   ///< Y of the lower edge between the wheels.
    float chin = 0;   ///< The same at the nose and the tail.
    float floor = 0;
    float corner = 0.16f;    ///< Radius of the corners, seen from above.
    float shoulder = 0.06f;  ///< Radius of the top edge.
    bool hasRearEngine = false;
    ArchDesign arch;
    CabDesign cab;
    FaceDesign face;

    static BodyDesign Read(const Description& body, float axle, float hub);

    float Nose() const { return plan.back().x; }
    float Tail() const { return plan.front().x; }
    /// Whether there is an open deck behind the cab.
    bool HasBed() const { return cab.back - Tail() > 0.3f; }
};

}  // namespace quib
