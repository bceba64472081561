/*
 * Checks three small effects: exhaust smoke emitted from registered outlets, a render queue set on
 * chosen materials, and the average colour taken from a texture. The smoke test counts steps
 * across its whole length, so its second half depends on the eight calls of the first.
 */
#include "platform/render.h"
#include "support/runtime_test.h"
#include "world/effects/ambient_light_from_sky_box.h"
#include "world/effects/exhaust_element.h"
#include "world/effects/exhaust_manager.h"
#include "world/effects/surface_tweaks.h"

namespace quib {
namespace {

using Effects = RuntimeTest;

TEST_F(Effects, EachOutletPuffsOnEveryThirdStepAsThickAsTheEngineWorks) {
    Node& truck = Scenes::CreateNode("truck");
    auto& exhaust = truck.AddChild("exhaust").AddComponent<ExhaustManager>();
    auto& smoke = exhaust.GetNode().AddComponent<ParticleSystem>();
    exhaust.particles = smoke;
    exhaust.emitDelay = 3;
    auto& left = truck.AddChild("left", {-1, 0, 0}).AddComponent<ExhaustElement>();
    auto& right = truck.AddChild("right", {1, 0, 0}).AddComponent<ExhaustElement>();
    // The right outlet registers twice but must count once.
    for (ExhaustElement* outlet : {&left, &right, &right}) outlet->RegisterExhaust();

    for (int step = 0; step < 8; ++step) exhaust.EmitSmoke(1, 0.5f);
    // With a delay of 3, steps three and six emit, from two outlets each: 4 particles.
    EXPECT_EQ(smoke.ParticleCount(), 4);
    // Half of 255 is 127.5, and the alpha is cut down to 127.
    EXPECT_EQ(smoke.startColor.a, 127 / 255.0f);
    // One particle system serves the outlets in turn by moving to each, so it ends at the last
    // registered.
    EXPECT_EQ(smoke.GetNode().Position(), right.GetNode().Position());

    right.DeregisterExhaust();
    // This is step nine, the next to emit, and one outlet is left. With 0 as its first argument,
    // alpha falls to 0 and the speed to its minimum.
    exhaust.EmitSmoke(0, 0.5f);
    EXPECT_EQ(smoke.ParticleCount(), 5);
    EXPECT_EQ(smoke.startColor.a, 0);
    EXPECT_EQ(smoke.startLifetime, exhaust.lifetime);
    EXPECT_EQ(smoke.startSpeed, exhaust.minSpeed);
}

TEST_F(Effects, ANewQueueReachesOnlyTheListedMaterialsOfOneRenderer) {
    const auto shared = Material::Make("lit");
    Node& node = Scenes::CreateNode("thing");
    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.materials = {shared, shared, shared};
    node.AddComponent<SetRenderQueue>().set = true;
    RunFrames();
    // The listed slot gets a material of its own, so the shared one, still used by the other
    // slots, keeps its queue.
    EXPECT_EQ(renderer.materials[0]->queue, 3000);
    EXPECT_EQ(renderer.materials[1], shared);
    EXPECT_EQ(shared->queue, RenderQueue::Opaque);
}

TEST(AverageColor, RoundsEachChannelDown) {
    Image image(2, 1, Color::Hex(0xff0a00));
    image.Set(1, 0, Color::Hex(0x001400));
    // Red is 255 / 2 = 127.5, cut to 0x7f, and green is (10 + 20) / 2 = 15, or 0x0f. The alpha
    // comes out as 0.
    EXPECT_EQ(Pack(AmbientLightFromSkyBox::AverageColorFromTexture(Texture(image))),
              Pack(Color::Hex(0x7f0f00, 0)));
}

}  // namespace
}  // namespace quib
