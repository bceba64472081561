/*
 * Hangs cables between two nodes and checks their mesh and motion. The plain cable is examined
 * vertex by vertex, then one anchor is moved. The physical one is driven by a RopeScript, which is
 * left to come to rest, then cut and strung again by key presses. The start node stays at the
 * origin, so the length of the end's position is its distance from the start.
 */
#include "platform/input.h"
#include "platform/physics.h"
#include "support/runtime_test.h"
#include "world/cable/procedural_cable.h"
#include "world/cable/procedural_cable_physics.h"
#include "world/cable/rope_script.h"

namespace quib {
namespace {

class Cable : public RuntimeTest {
protected:
    template <class Kind>
    Kind& AddCable() {
        end.SetPosition({6, 0, 0});
        auto& cable = start.AddComponent<Kind>();
        cable.a = start;
        cable.b = end;
        return cable;
    }
    void Press(const char* key) {
        // Press and release each get a frame of their own, so both are noticed.
        for (const float value : {1, 0}) {
            Input::Feed(ControlEvent{InputDevice::Keyboard, key, value});
            RunFrames();
        }
    }

    Node& start = Scenes::CreateNode("start");
    Node& end = Scenes::CreateNode("end");
};

TEST_F(Cable, AHangingCableIsAClosedTubeThatSagsAndFollowsItsAnchors) {
    auto& cable = AddCable<ProceduralCable>();
    cable.uvMultiply = {1, 3};
    RunFrames();
    MeshData tube = cable.GetMesh().Data();
    // 21 rings of 6 vertices make 126, and the 20 gaps between them take 6 * 6 indices each, 720
    // together.
    ASSERT_EQ(tube.vertices.size(), 126);
    EXPECT_EQ(tube.indices.size(), 720);
    // Ring 10, the middle one, starts at vertex 60. Its last vertex, 65, lies on the same spot but
    // has its own uv, so the texture can close.
    const Vertex seam = tube.vertices[60], seamAgain = tube.vertices[65];
    EXPECT_THAT(seam.position - seam.normal * cable.radius, IsNear(Vector3(3, -1, 0), 1e-4f));
    EXPECT_THAT(seamAgain.position, IsNear(seam.position, 1e-4f));
    // The u is the length along the cable, 3.21 at the middle rather than 3 because of the sag.
    // The v has gone once round, times 3.
    EXPECT_THAT(seamAgain.uv, IsNear(Vector2(3.21f, 3), 0.01f));
    tube.RecalculateNormals();
    // Normals worked out from the triangles agree with the stored ones, so the triangles face
    // outwards.
    EXPECT_GT(Dot(tube.vertices[62].normal, cable.GetMesh().Data().vertices[62].normal), 0.9f);

    end.SetPosition({9, 0, 0});
    RunFrames();
    EXPECT_NEAR(cable.WorldBounds().max.x, 9, cable.radius);
}

TEST_F(Cable, ARopeSwingsItsLoadUntilItIsCutAndCanBeStrungAgain) {
    auto& cable = AddCable<ProceduralCablePhysics>();
    start.AddComponent<Rigidbody>();
    end.AddComponent<SphereCollider>().SetRadius(0.2f);
    end.AddComponent<Rigidbody>().drag = 1;
    start.AddComponent<RopeScript>([&](RopeScript& rope) {
        rope.target = end;
        rope.proceduralCablePhysics = cable;
        rope.ropeDrag = 1;
    });
    // The drag needs this long to bring the swing to rest.
    RunSeconds(12);
    // The first link sticks straight out from the body that holds the rope.
    EXPECT_THAT(end.Position(), IsNear(Vector3(0.55f, -5.45f, 0), 0.3f));
    // 12 points make 11 links over 6 m, about 0.55 each. One sticks out and ten hang down, which
    // gives the 0.55 and -5.45 above.
    ASSERT_EQ(cable.segmentPoints.size(), 12);
    EXPECT_NEAR(cable.WorldBounds().min.y, -5.45f, 0.3f);

    Press("d");
    RunSeconds(1);
    EXPECT_LT(end.Position().y, -8);
    EXPECT_FALSE(Scenes::FindNode("Joint_1"));
    Press("r");
    // The rope is strung at the distance the load has fallen to by now, and must hold it there.
    const float length = Length(end.Position());
    RunSeconds(3);
    EXPECT_NEAR(Length(end.Position()), length, 0.5f);
    // A joint left over from the first rope would make this two.
    EXPECT_EQ(end.GetComponents<ConfigurableJoint>().size(), 1);
}

}  // namespace
}  // namespace quib
