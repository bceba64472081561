/*
 * Feeds hand-made network states to a ball's rigidbody sync and checks how the local body reacts.
 * Receive turns a state into bytes and reads it back through the sync, with the lag as the state's
 * age. No frames run between a Receive and its checks, so they see what the receiving call itself
 * did.
 */
#include "multiplayer/sync/net_rigidbody_sync.h"
#include "platform/physics.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using Motion = NetRigidbodySync::Motion;

class MotionSyncTest : public RuntimeTest {
protected:
    // The writes must keep the order in which OnNetSerializeView reads.
    void Receive(Motion sent, float lag = 0) {
        ByteWriter writer;
        NetStream out(writer);
        out.Serialize(sent.position);
        out.Serialize(sent.rotation);
        out.SerializeCoarsely(sent.velocity);
        out.SerializeCoarsely(sent.angularVelocity);
        ByteReader reader(writer.bytes);
        NetStream in(reader, lag);
        sync.OnNetSerializeView(in);
    }

    Node& node = Scenes::CreateNode("Ball");
    Rigidbody& body = node.AddComponent<Rigidbody>();
    NetRigidbodySync& sync = node.AddComponent<NetRigidbodyBallSync>();
};

TEST_F(MotionSyncTest, ANearCopyIsSteeredAndAFarOneIsPutThere) {
    // Lag moves the target on to (9, 0, 0) + 0.25 * (0, 0, 4) = (9, 0, 1). The body gets the
    // owner's velocity plus that gap per second, (9, 0, 5). A yaw of 350 counts as -10 degrees and
    // is closed at 8 times the gap per second.
    Receive({{9, 0, 0}, Euler(0, 350, 0), {0, 0, 4}}, 0.25f);
    EXPECT_EQ(body.Position(), kZero);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(9, 0, 5), 1e-3f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * -80.0f * kDegToRad, 0.01f));

    Receive({kZero, Euler(0, 61, 0)});
    EXPECT_NEAR(Angle(body.Rotation(), Euler(0, 61, 0)), 0, 0.1f);

    // Half a second at pi rad/s turns the target to 90 degrees, only 29 from the present 61. The
    // position gap alone must therefore place the rotation too.
    Receive({{10.1f, 0, 0}, kIdentity, kZero, kUp * kPi}, 0.5f);
    EXPECT_THAT(body.Position(), IsNear(Vector3(10.1f, 0, 0), 1e-4f));
    EXPECT_THAT(node.Forward(), IsNear(kRight, 0.01f)) << "half a second at half a turn a second";
}

// Each state finds the copy at rest at the origin, facing along Z.
TEST_F(MotionSyncTest, OnlyAGapOfMoreThanTenMetresOrSixtyDegreesIsClosedAtOnce) {
    struct Case {
        Motion sent;
        bool isPutThere;
        Vector3 spin;  ///< What it is given to close the rest, rad/s.
    };
    const Case cases[] = {
        {{{10, 0, 0}}, false, kZero},
        {{{10.01f, 0, 0}}, true, kZero},
        {{kZero, Euler(0, 59, 0)}, false, kUp * 59.0f * 8.0f * kDegToRad},
        // Once it faces its owner's way there is nothing left to turn.
        {{kZero, Euler(0, 61, 0)}, true, kZero},
        {{kZero, Euler(0, 350, 0)}, false, kUp * -10.0f * 8.0f * kDegToRad},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.sent.position) + " " +
                     testing::PrintToString(Angle(kIdentity, test.sent.rotation)));
        node.SetPose(kZero, kIdentity);
        body.SetVelocity(kZero);
        body.SetAngularVelocity(kZero);
        Receive(test.sent);
        EXPECT_THAT(body.Position(), IsNear(test.isPutThere ? test.sent.position : kZero, 1e-4f));
        EXPECT_NEAR(Angle(body.Rotation(), test.isPutThere ? test.sent.rotation : kIdentity), 0,
                    0.1f);
        EXPECT_THAT(body.AngularVelocity(), IsNear(test.spin, 0.01f));
    }
}

// The first two states are dropped without an error, even though 1e30 m is far beyond the
// ten-metre limit; NaN throws instead.
TEST_F(MotionSyncTest, ImpossibleMotionIsRefused) {
    Receive({{1e30f, 0, 0}});
    Receive({kZero, kIdentity, {60000, 0, 0}});
    EXPECT_THROW(Receive({{NAN, 0, 0}}), MalformedBytes);
    EXPECT_EQ(body.Position(), kZero);
    EXPECT_EQ(body.Velocity(), kZero);
}

}  // namespace
}  // namespace quib
