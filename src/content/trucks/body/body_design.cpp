/*
 * Reads a truck's body from its description into a BodyDesign and checks that the numbers fit
 * together. BodyDesign::Read calls a helper for the arches, the cab, the face and each of the
 * three outlines. Members fetched with Get are required, while those passed to Read are optional
 * and keep the defaults set in the structs. A failed check is reported on the member at fault.
 */
#include "content/trucks/body/body_design.h"

namespace quib {
namespace {

/// A line through a few points, with its corners eased over `reach`.
Outline ReadLine(const Description& body, std::string_view member, float reach, int steps) {
    const Outline points = body.List<Vector2>(member);
    // The search finds the first neighbours whose x doesn't rise, so reaching the end means that
    // all is well. Equal values fail too: x of 0, 1, 1 is refused. Nose() and Tail() depend on
    // this order, as they take the last and first points.
    if (points.size() < 2 || std::ranges::adjacent_find(points, [](Vector2 a, Vector2 b) {
                                 return a.x >= b.x;
                             }) != points.end()) {
        body[member].Fail("expected two or more points whose first numbers rise");
    }
    return Rounded(points, reach, steps, Ends::Open);
}

ArchDesign ReadArch(const Description& from) {
    const ArchDesign arch{from.Get<float>("height"), from.Get<float>("foot"),
                          from.Get<float>("top"), from.Get<float>("round")};
    // The arch must narrow towards its top but not to a point: with a foot of 0.5, a top of 0.4
    // passes while 0.5 and 0 fail.
    if (arch.top <= 0 || arch.top >= arch.foot)
        from["top"].Fail("expected more than 0 and less than the foot");
    return arch;
}

CabDesign ReadCab(const Description& from) {
    using enum CabDesign::Kind;
    CabDesign cab;
    cab.kind =
        from["kind"].OneOf<CabDesign::Kind>({{"closed", Closed}, {"open", Open}, {"cage", Cage}});
    cab.front = from.Get<float>("front");
    cab.back = from.Get<float>("back");
    // Z points forward, so the back of the cab has the smaller number.
    if (cab.back >= cab.front) from["back"].Fail("expected less than the front");
    cab.roof = from.Get<float>("roof");
    cab.frontRake = from.Get<float>("frontRake");
    cab.seat = from.Get<float>("seat");
    from.Read("backRake", cab.backRake);
    from.Read("lean", cab.lean);
    from.Read("seatRows", cab.seatRows);
    from.Read("contrastRoof", cab.hasContrastRoof);
    from.Read("blindWindows", cab.blindWindows);
    for (const Description& pillar : from.Items("pillars"))
        cab.pillars.push_back(pillar.As<Vector2>());
    for (const Description& door : from.Items("doors")) cab.doors.push_back(door.As<Vector2>());
    return cab;
}

FaceDesign ReadFace(const Description& from) {
    using enum FaceDesign::Grille;
    using enum FaceDesign::Lamps;
    FaceDesign face;
    face.grille = from["grille"].OneOf<FaceDesign::Grille>(
        {{"bars", Bars}, {"mesh", Mesh}, {"chrome", Chrome}, {"teeth", Teeth}});
    face.lamps = from["lamps"].OneOf<FaceDesign::Lamps>(
        {{"round", Round}, {"twin-round", TwinRound}, {"square", Square}, {"strip", Strip}});
    face.bottom = from.Get<float>("bottom");
    face.top = from.Get<float>("top");
    from.Read("bow", face.bow);
    from.Read("rake", face.rake);
    return face;
}

}  // namespace

BodyDesign BodyDesign::Read(const Description& body, float axle, float hub) {
    // Designated initialisers must follow the order in which the struct declares its members.
    // Those skipped here start at their defaults and are read below.
    BodyDesign design{
        .axle = axle,
        .hub = hub,
        .plan = ReadLine(body, "plan", 0.3f, 4),
        .belt = ReadLine(body, "belt", 0.4f, 5),
        .section = ReadLine(body, "section", 0.012f, 1),
        .sill = body.Get<float>("sill"),
        .chin = body.Get<float>("chin"),
        .floor = body.Get<float>("floor"),
        .arch = ReadArch(body["arch"]),
        .cab = ReadCab(body["cab"]),
        .face = ReadFace(body["face"]),
    };
    body.Read("corner", design.corner);
    body.Read("shoulder", design.shoulder);
    body.Read("rearEngine", design.hasRearEngine);
    // Both ends must reach past the arches. With the axle at 1.4 and a foot of 0.5, the limit is
    // 1.9: a nose at 2.2 with a tail at -1.8 fails, since the smaller reach, 1.8, is what counts.
    if (std::min(design.Nose(), -design.Tail()) <= axle + design.arch.foot)
        body["plan"].Fail("expected room for the wheel arches");
    return design;
}

}  // namespace quib
