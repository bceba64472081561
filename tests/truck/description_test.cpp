/*
 * Turns a truck into a description of bytes and part numbers and rebuilds a second pickup from it.
 * GetMultiplayerTruckAttributes reads the truck, GetByteArray and GetShortArray give the two
 * arrays, and ApplyAttributes fits them on the copy; reading the copy again must give the same
 * values. AddCopy leaves the player's own truck selected.
 */
#include "platform/random.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "truck/body_parts.h"
#include "truck/configured_truck_test.h"
#include "truck/parts/combine_meshes.h"
#include "truck/suspension_model.h"

namespace quib {
namespace {

class TruckDescriptionTest : public ConfiguredTruckTest {
protected:
    TruckMainSlave& AddCopy() {
        const Handle<Node> node = Resources::Instantiate("ZEre/ZEre", {}, {10, 1, 0});
        TruckMainSlave& copy = *node->GetComponent<TruckMainSlave>();
        copy.Init();
        copy.isNetViewMine = false;
        master.selectedTruck = truck;
        return copy;
    }
    // Hidden renderers are skipped, so merged parts count once and the sum is the same before and
    // after combining.
    static size_t VerticesShown(TruckMainSlave& of) {
        size_t count = 0;
        for (const auto& renderer : of.bodyParts->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled()) count += renderer->mesh->Data().vertices.size();
        }
        return count;
    }
};

TEST(TruckDescription, HasItsValuesAtTheAgreedBytes) {
    MultiplayerTruckAttributes truck{0x1ff, {3, 6, 2, 5, 1, 4},  {7, 8, 9, 11, 10},
                                     {},    {0.5f, 1, 0, 0.25f}, true};
    truck.colors.front() = {0.5f, 0.25f, 7};
    truck.colors.back() = {-1, 0, 0.3f};
    // The suspension's 3, 6, 2, 5, 1, 4 go out as 1 to 6, and the wheel's last two values change
    // places. Colours are rounded and limited to a byte: 0.25 * 255 = 63.75 becomes 64, and 7
    // becomes 255.
    std::vector<uint8_t> expected = {255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 128, 64, 255};
    // The zeros take in the first two bytes of the last colour, whose -1 is limited to 0; its 0.3
    // is the 76. Tuning is cut off instead of rounded, so 0.25 becomes 63.
    expected.resize(32);
    expected.insert(expected.end(), {76, 127, 255, 0, 63, 1});
    EXPECT_EQ(truck.GetByteArray(), expected);
}

TEST_F(TruckDescriptionTest, ACopyBecomesTheSameTruckAndLeavesTheOriginalAlone) {
    master.SetSuspensionOption(truck, {2, 1, 3, 2, 1, 2});
    master.SetSuspensionTuning(truck, {1, 0, 0.2f, 0.8f});
    master.SetWheelOption(truck, {3, 4, 2, 5, 1});
    truck.ChangeColor(ColorType::Body, {1, 0, 0});
    truck.ChangeColor(ColorType::Spokes, {0, 1, 0});
    for (const Handle<Node>& part : master.categories.at("FrontBumper").groups.back().parts)
        part->SetActive(true);
    const MultiplayerTruckAttributes sent = TruckMainMaster::GetMultiplayerTruckAttributes(truck);

    TruckMainSlave& copy = AddCopy();
    // A different description goes on first, so the copy has something to undo, and the truck's
    // paint would change if the two shared a material.
    copy.ApplyAttributes(std::vector<uint8_t>(38, 1), {1, 2, 3});
    EXPECT_EQ(truck.PaintSlot(ColorType::Body).mat->Get<Color>("_ColorR"), (Color{1, 0, 0}));
    copy.ApplyAttributes(sent.GetByteArray(), sent.GetShortArray());

    const MultiplayerTruckAttributes rebuilt = TruckMainMaster::GetMultiplayerTruckAttributes(copy);
    EXPECT_EQ(rebuilt.GetByteArray(), sent.GetByteArray());
    EXPECT_EQ(rebuilt.parts, sent.parts);
    EXPECT_FALSE(copy.Combiner().CombinedParts().empty());
    EXPECT_EQ(VerticesShown(copy), VerticesShown(truck));
    EXPECT_EQ(copy.wheels[0]->wheelRenderer->materials[1]->Get<Color>("_ColorG"), (Color{0, 1, 0}));
    const float height = RideHeight();
    EXPECT_NEAR(copy.body->Position().y, height, 0.01f);
    EXPECT_THAT(Cart(), testing::IsEmpty());
}

// Another player's independent suspension is seated on that truck's own tyres, not on those that
// the player has fitted to his: no tyre starts in the ground or above it.
TEST_F(TruckDescriptionTest, ACopyIsSeatedOnItsOwnTyres) {
    constexpr int kIndependent = 2;
    master.SetSuspensionOption(truck, {kIndependent, kIndependent});
    master.SetWheelOption(truck, {1, 5, 1, 0, 0});
    const MultiplayerTruckAttributes sent = TruckMainMaster::GetMultiplayerTruckAttributes(truck);
    // The player's second wheel value drops from 5 to 0 after the description is taken, so seating
    // by the wrong truck would show.
    master.SetWheelOption(truck, {1, 0, 1, 0, 0});
    TruckMainSlave& copy = AddCopy();
    RideHeight();

    copy.ApplyAttributes(sent.GetByteArray(), sent.GetShortArray());
    ASSERT_TRUE(copy.ActiveSuspension(FrontOrRear::Front).isIFS);
    for (const Handle<WheelModel>& model : copy.wheels) {
        const Wheel& wheel = *model->wheel;
        EXPECT_NEAR(wheel.GetNode().Position().y - wheel.radius, plain.Position().y, 0.02f)
            << wheel.GetNode().name;
    }
}

TEST_F(TruckDescriptionTest, ArbitraryBytesDoNoHarm) {
    TruckMainSlave& copy = AddCopy();
    Random random(7);
    for (int round = 0; round < 80; ++round) {
        // Odd rounds have 38 to 42 bytes, enough for a description. Even rounds have 0 to 26, too
        // few, and must leave the parts as they were even when part numbers come with them.
        std::vector<uint8_t> bytes(round % 2 ? 38 + round % 5 : round / 3);
        for (uint8_t& byte : bytes) byte = random.RangeInt(0, round % 4 == 1 ? 6 : 256);
        std::vector<int16_t> parts(round);
        for (int16_t& part : parts) part = random.RangeInt(-50, 200);

        const std::vector<int> before = FittedBodyParts(*copy.bodyParts);
        copy.ApplyAttributes(bytes, parts);
        if (bytes.size() < 38) EXPECT_EQ(FittedBodyParts(*copy.bodyParts), before);
        RunFrames(3);
    }
    RunSeconds(4);
    EXPECT_LT(Angle(copy.GetNode().Up(), kUp), 8);
    EXPECT_THAT(copy.body->Position(), IsNear(Vector3(10, 0.5f, 0), 3));
}

}  // namespace
}  // namespace quib
