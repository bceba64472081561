/*
 * Checks the meshes that wheels leave behind as ruts, wakes and grooves, and the sliding texture
 * of mud. The strip builders take one contact point per call and return a section number, which
 * the caller must hand back with the next point to continue the same strip. Sections live in a
 * ring of fixed size, so a number can go stale when the ring has gone round or been cleared. The
 * helpers read the vertices and indices straight from the built mesh, so the tests depend on how a
 * section is laid out there.
 */
#include "platform/physics.h"
#include "support/runtime_test.h"
#include "world/marks/dirt_groove.h"
#include "world/marks/mud.h"
#include "world/marks/mudmarks.h"
#include "world/marks/water_wake.h"

namespace quib {
namespace {

constexpr int kNone = RidgedStrips::kNoSection;

const MeshData& MeshOf(const Component& builder) {
    return builder.GetComponent<MeshRenderer>()->mesh->Data();
}

// Counts the sections that are drawn. Each slot owns 30 indices, ten triangles, whether it is used
// or not; a slot whose first two indices are equal is collapsed and draws nothing. A full ring of
// 16 slots has 480 indices and counts as 16.
int PiecesOf(const Component& builder) {
    const std::vector<uint32_t>& indices = MeshOf(builder).indices;
    int pieces = 0;
    for (size_t at = 0; at < indices.size(); at += 30) pieces += indices[at] != indices[at + 1];
    return pieces;
}

// A slot owns 12 vertices: corners 0 to 5 run across its start and 6 to 11 across its end. Corner
// 6 of slot 5 is vertex 66.
Vector3 CornerOf(const Component& builder, int slot, int corner) {
    return MeshOf(builder).vertices.at(12 * slot + corner).position;
}

class Ruts : public RuntimeTest {
protected:
    /// A wheel rolls along Z to this place.
    int RollTo(float z, int last, Corner corner = Corner::FrontLeft) {
        return ruts.AddSkidMark({0, 0, z}, 0.5f, kUp, 1, last, corner);
    }
    // Calls RollTo for both ends of the range, so 4 metres lay five sections. Each result feeds
    // the next call, which keeps them one strip.
    int RollMetres(int metres) {
        int last = kNone;
        for (int z = 0; z <= metres; ++z) last = RollTo(z, last);
        return last;
    }

    // A ring of 16 is small enough for a short drive to overrun it.
    Mudmarks& ruts = Scenes::CreateNode("ruts").AddComponent<Mudmarks>([](Mudmarks& marks) {
        marks.MAX_MARKS = 16;
        marks.MARK_WIDTH = 0.4f;
        marks.GROUND_OFFSET = 0;
        marks.depthMultiplier = 0.1f;
        marks.depthMax = 1;
    });
};

TEST_F(Ruts, ASectionIsAddedOnlyWhenTheWheelHasMovedOn) {
    const int first = RollTo(0, kNone);
    EXPECT_EQ(first, 4);
    // After 0.9 m the wheel has not moved far enough: the same number comes back and nothing is
    // added.
    EXPECT_EQ(RollTo(0.9f, first), first);
    // A mark with negative values returns kNone and draws nothing. The chain can still be
    // continued from the earlier number, as the next call does.
    EXPECT_EQ(ruts.AddSkidMark({0, 0, 2}, -1, kUp, -0.5f, first, Corner::FrontLeft), kNone);
    EXPECT_EQ(PiecesOf(ruts), 0);

    EXPECT_EQ(ruts.AddSkidMark({0, 0, 2}, 0, kUp, 3, first, Corner::FrontLeft), 5);
    EXPECT_EQ(PiecesOf(ruts), 1);
    // The strength of 3 passed above is expected to be limited to an alpha of 1.
    EXPECT_EQ(MeshOf(ruts).vertices[12 * 5 + 6].color.a, 1);
}

TEST_F(Ruts, ARutIsATroughBetweenRidgesAndDivesUnderAtBothEnds) {
    const int newest = RollMetres(4);
    const std::array<Vector3, 6> expected = {{{-1.05f, -0.1f, 3},
                                              {-0.2f, 0.25f, 3},
                                              {-0.1f, 0, 3},
                                              {0.1f, 0, 3},
                                              {0.2f, 0.25f, 3},
                                              {1.05f, -0.1f, 3}}};
    // Neighbouring pieces must meet without a gap, so the start of the newest and the end of the
    // one before have the same six points, at z = 3.
    for (int point = 0; point < 6; ++point) {
        EXPECT_THAT(CornerOf(ruts, newest, point), IsNear(expected[point], 1e-5f));
        EXPECT_THAT(CornerOf(ruts, newest - 1, 6 + point), IsNear(expected[point], 1e-5f));
    }
    // The first piece runs from z = 0 to 1 and the last from 3 to 4. Their outer ends are drawn
    // half a metre further, to -0.5 and 4.5, and half a metre down.
    EXPECT_THAT(CornerOf(ruts, 5, 2), IsNear(Vector3(-0.1f, -0.5f, -0.5f), 1e-5f));
    EXPECT_THAT(CornerOf(ruts, newest, 8), IsNear(Vector3(-0.1f, -0.5f, 4.5f), 1e-5f));

    // Works on a copy, so the rut's own mesh keeps its normals. Normals computed from the
    // triangles point up only if these are wound to face up; a middle piece is taken because its
    // ends do not dive.
    MeshData shaded = MeshOf(ruts);
    shaded.RecalculateNormals();
    for (int i = 0; i < 12; ++i) EXPECT_GT(shaded.vertices[12 * (newest - 1) + i].normal.y, 0);
}

TEST_F(Ruts, AFullRingSinksItsOldestPiece) {
    // The first section gets slot 4, so the 21st gets (4 + 20) % 16 = 8 and the oldest left is
    // slot 9, laid at z = 5. Its piece began at z = 4, and the sunk start now stands at 4.5.
    const int oldest = (RollMetres(20) + 1) % 16;
    EXPECT_EQ(PiecesOf(ruts), 16);
    EXPECT_THAT(CornerOf(ruts, oldest, 2), IsNear(Vector3(-0.1f, -0.5f, 4.5f), 1e-5f));
}

TEST_F(Ruts, TheRutsOfTheLastWorldDoNotComeBack) {
    const int stale = RollMetres(6);
    ruts.DeleteMudMarks();
    // The old number is passed on purpose. If it still counted, a piece would stretch from z = 6
    // to z = 500.
    const int first = RollTo(500, stale);
    EXPECT_EQ(PiecesOf(ruts), 0);
    RollTo(501, first);
    EXPECT_EQ(PiecesOf(ruts), 1);
}

TEST_F(Ruts, AWheelThatStoodWhileTheRingWentRoundDoesNotJoinAnothersRut) {
    const int stale = RollTo(-100, kNone, Corner::RearRight);
    RollMetres(20);
    const int slot = RollTo(-99, stale, Corner::RearRight);
    // The other wheel's rut lies at positive z. The slot still showing such a place means that no
    // piece was drawn to -99 from a section that had been overwritten.
    EXPECT_GT(CornerOf(ruts, slot, 8).z, 0);
}

using Marks = RuntimeTest;

TEST_F(Marks, AWakeRidesOnTheWaterAndShowsFromItsThirdSection) {
    auto& wake = Scenes::CreateNode("wake").AddComponent<WaterWake>();
    int last = kNone;
    for (const float z : {0, 2, 4}) last = wake.AddSkidMark({0, 0, z}, 5, kUp, 1, last);
    // The second section's start and end coincide, so it has no length yet; the third is the first
    // with a real extent.
    EXPECT_EQ(CornerOf(wake, 1, 2), CornerOf(wake, 1, 8));
    EXPECT_THAT(CornerOf(wake, 2, 6), IsNear(Vector3(-0.175f - 2 * 0.7f, 0.92f, 4), 1e-5f));
}

TEST_F(Marks, AGrooveKeepsOnlyThePiecesWhoseSectionsAreStillInTheRing) {
    auto& groove = Scenes::CreateNode("groove").AddComponent<DirtGroove>(
        [](DirtGroove& made) { made.maxMarks = 8; });
    EXPECT_EQ(groove.AddSkidMark(kZero, kUp, 0, kNone), kNone);
    int last = kNone;
    for (int z = 0; z < 12; ++z) last = groove.AddSkidMark({0, 0, z}, kUp, 1, last);
    RunFrames();
    // Unlike the ruts, the groove returns a running number: 11 is beyond its 8 slots and has not
    // been wrapped. What is drawn reaches from z = 5 to 11, seven sections joined by six pieces of
    // six indices.
    EXPECT_EQ(last, 11);
    EXPECT_EQ(MeshOf(groove).indices.size(), 6 * 6);
    const Bounds bounds = groove.GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_THAT(bounds.min, IsNear(Vector3(-0.0375f, 0.42f, 5), 1e-5f));
    EXPECT_FLOAT_EQ(bounds.max.z, 11);
}

TEST_F(Marks, MudSlidesOnlyWhileABodyWadesThroughIt) {
    const auto material = Material::Make("lit");
    Scenes::CreateNode("mud", [&](Node& pit) {
        MeshRenderer::Add(pit, nullptr, material);
        pit.AddComponent<BoxCollider>().SetSize(Vector3(10)).SetTrigger();
        pit.AddComponent<Mud>();
    });
    Node& ball = Scenes::CreateNode("ball");
    ball.AddComponent<SphereCollider>();
    auto& body = ball.AddComponent<Rigidbody>();
    // Without gravity the ball stays at the height of the pit and moves only as its velocity says.
    body.useGravity = false;

    body.SetVelocity({0.5f, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(material->TextureOffset(), Vector2(0));
    body.SetVelocity({5, 0, 0});
    // At a steady 5 m/s the ball would travel 20 m, far out of a pit that ends 5 m from its
    // centre. The narrow tolerance thus also requires the sliding to end when the ball has left.
    RunSeconds(4);
    EXPECT_THAT(material->TextureOffset(), IsNear(Vector2(0.5f, 0), 0.03f));
}

}  // namespace
}  // namespace quib
