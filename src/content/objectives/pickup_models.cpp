/*
 * Builds the coins, the goats, their jail and the goat master out of simple shapes. The
 * constructor makes one coin mesh and one goat mesh, which all coins and standing goats share.
 * GoatLimbs describes the goat for two uses: the constructor melts its limbs into one mesh, while
 * AddGoatMaster gives each limb its own node, collider and body. A change to a limb or its joint
 * therefore shows in both.
 */
#include "content/objectives/pickup_models.h"

#include "content/modeling/primitives.h"
#include "objectives/pickups/collectable.h"
#include "objectives/pickups/goat.h"
#include "objectives/pickups/goat_master.h"
#include "objectives/pickups/spinner.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"

namespace quib {
namespace {

constexpr float kRange = 220;  // Beyond which none of these is drawn, m.
constexpr Color kCoat = Color::Hex(0xf3ede0), kPatch = Color::Hex(0x9a6a42),
                kHorn = Color::Hex(0x5d4c3c), kDark = Color::Hex(0x2a2320);

/// A piece of a goat, about the joint that it hangs from.
struct Limb {
    const char* name;
    // In the goat's own space, with its feet at height 0. The points of the shape are relative to
    // this.
    Vector3 joint;
    Shape shape;
};

Shape Egg(Vector3 center, Vector3 radii, Color color) {
    // Scaled while still at the origin. The other way round, the scale would shift the centre too.
    return Sphere(kZero, 1, 10).Scale(radii).Move(center).Paint(color);
}

Shape GoatTrunk() {
    Shape trunk = Box({0.5f, 0.56f, 1.15f}, 0.2f).Paint(kCoat);
    trunk += Egg({0, 0.03f, -0.14f}, {0.29f, 0.3f, 0.3f}, kPatch);
    trunk += Cone({0, 0.02f, 0.38f}, {0, 0.56f, 0.68f}, 0.21f, 0.13f).Paint(kCoat);
    trunk += Cone({0, 0.16f, -0.5f}, {0, 0.44f, -0.7f}, 0.08f, 0.02f, 6).Paint(kPatch);
    // A collar. The neck is about 0.17 thick in radius here, so 0.19 stands just clear of it.
    trunk += Cone({0, 0.3f, 0.535f}, {0, 0.37f, 0.575f}, 0.19f, 0.18f).Paint(Color::Hex(0xd6372f));
    trunk +=
        Cone({0, 0.24f, 0.71f}, {0, 0.11f, 0.73f}, 0.035f, 0.07f, 8).Paint(Color::Hex(0xffc233));
    return trunk;
}

Shape GoatHead() {
    Shape side = Egg({0.125f, 0.09f, 0.13f}, Vector3(0.034f), kDark);
    side +=
        Egg(kZero, {0.15f, 0.028f, 0.06f}, kPatch).Turn({0, 0, -22}).Move({0.25f, 0.04f, -0.03f});
    const Path horn{{0.065f, 0.14f, 0.04f},
                    {0.08f, 0.33f, 0},
                    {0.115f, 0.46f, -0.12f},
                    {0.16f, 0.48f, -0.28f},
                    {0.2f, 0.4f, -0.4f}};
    // Each piece begins as thick as the last one ended: 0.056 to 0.044, then to 0.032, 0.02 and
    // 0.008. A sixth point would take the radius below zero, so a longer horn needs a gentler
    // taper.
    for (size_t i = 1; i < horn.size(); ++i)
        side +=
            Cone(horn[i - 1], horn[i], 0.068f - 0.012f * i, 0.056f - 0.012f * i, 6).Paint(kHorn);

    // Eye, ear and horn are made for one side and mirrored here. What lies on the middle line is
    // added afterwards, so that it isn't doubled.
    Shape head = side.Mirror();
    head += Egg({0, 0.04f, 0.04f}, {0.15f, 0.16f, 0.19f}, kCoat);
    head += Beam({0, 0.04f, 0.08f}, {0, -0.08f, 0.42f}, {0.17f, 0.18f}, 0.06f).Paint(kCoat);
    head += Egg({0, -0.05f, 0.415f}, {0.05f, 0.035f, 0.03f}, Color::Hex(0xc98b86));
    head += Cone({0, -0.11f, 0.3f}, {0, -0.38f, 0.27f}, 0.06f, 0.01f, 6).Paint(kPatch);
    return head;
}

/// The trunk comes first, and then the head.
std::vector<Limb> GoatLimbs() {
    // Hangs from a joint 0.72 m up and reaches 0.78 m down, so the hoof sinks 0.06 into the ground
    // and leaves no gap on uneven land. The top 0.1 is hidden in the trunk.
    Shape leg = Cone(0.1f * kUp, -0.34f * kUp, 0.11f, 0.055f, 7).Paint(kCoat);
    leg += Cylinder(-0.33f * kUp, -0.62f * kUp, 0.05f, 7).Paint(kCoat);
    leg += Cone(-0.6f * kUp, -0.78f * kUp, 0.055f, 0.075f, 7).Paint(kDark);
    // AddGoatMaster relies on both the order and the names: it ties the other limbs to the first
    // one, and looks up "Head".
    std::vector<Limb> limbs{{"Trunk", {0, 0.9f, 0}, GoatTrunk()},
                            {"Head", {0, 1.48f, 0.68f}, GoatHead()}};
    for (const float x : {-0.16f, 0.16f}) {
        for (const float z : {-0.38f, 0.38f}) limbs.push_back({"Leg", {x, 0.72f, z}, leg});
    }
    return limbs;
}

Shape CoinShape() {
    Shape coin =
        Cylinder(-0.09f * kForward, 0.09f * kForward, 0.8f, 20, 0.04f).Paint(Color::Hex(0xf0a018));
    Outline star;
    // Ten points, 36 degrees apart from straight up: even ones are tips at 0.58 and odd ones
    // notches at 0.25, which makes five tips.
    for (int point = 0; point < 10; ++point)
        star.emplace_back(Euler(0, 0, 36.0f * point) * kUp * (point % 2 == 0 ? 0.58f : 0.25f));
    // Goes right through the coin and stands out by 0.04 on both faces.
    coin += Extrude(star, Axis::Z, -0.13f, 0.13f).Paint(Color::Hex(0xffe27a));
    return coin;
}

std::shared_ptr<Texture> SpiralPicture(Color color) {
    constexpr int kSize = 128;
    Image picture(kSize, kSize);
    for (int i = 0; i < kSize * kSize; ++i) {
        // Maps the middle of each pixel to -1..1: pixel 0 lands at -0.992 and pixel 127 at 0.992.
        // No pixel falls on the exact centre, where the angle would mean nothing.
        const Vector2 at = (Vector2(i % kSize, i / kSize) + 0.5f) / (kSize / 2.0f) - 1.0f;
        // Three times the angle gives three arms, and the term with the length winds them: by 13 /
        // 3 radians, about 250 degrees, from the centre to the rim.
        const float arm = 0.5f + 0.5f * std::sin(3 * std::atan2(at.y, at.x) + 13 * Length(at));
        // Arms turn whiter towards the centre. The opacity falls off from 0.6 of the radius to
        // nothing at the rim, being half at 0.8, so the square that carries the picture doesn't
        // show.
        picture.Set(i % kSize, i / kSize,
                    Lerp(color, kWhite, arm * (1 - Length(at)))
                        .WithAlpha(Lerp(0.35f, 1, arm) * InverseLerp(1, 0.6f, Length(at))));
    }
    return std::make_shared<Texture>(std::move(picture));
}

Node& AddSpiral(Node& scene) {
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    // The corners of the picture also give the corners of the square, 2.25 to each side of the
    // origin. The order fits the two triangles above, which share the diagonal from 0 to 2.
    for (const Vector2 uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}})
        square.vertices.push_back({Vector3((uv - 0.5f) * 4.5f, 0), kUp, uv});
    auto& spiral = scene.AddChild("GoatSpiral").AddComponent<GoatGet>();
    spiral.mat = Material::Make("unlit", {}, Blend::Alpha);
    // The disc is flat, and would be invisible from behind otherwise.
    spiral.mat->isTwoSided = true;
    for (const uint32_t color : {0xff4fd8, 0x39c8ff, 0xffb224})
        spiral.textures.push_back(SpiralPicture(Color::Hex(color)));
    // The disc spins on a node of its own, so the spiral's node can be placed and turned without
    // regard to it.
    Node& disc = spiral.GetNode().AddChild("Disc");
    MeshRenderer::Add(disc, std::make_shared<Mesh>(std::move(square)), spiral.mat).castsShadows =
        false;
    disc.AddComponent<Spinner>().speed = {0, 0, 300};
    spiral.GetNode().SetActive(false);
    return spiral.GetNode();
}

}  // namespace

PickupModels::PickupModels() : coin(CoinShape().ToMesh()) {
    Shape whole;
    // GoatLimbs returns fresh shapes, so they may be moved in place. One mesh means one renderer
    // for a whole goat.
    for (Limb& limb : GoatLimbs()) whole += limb.shape.Move(limb.joint);
    goat = whole.ToMesh();
}

Node& PickupModels::AddCoin(Node& parent, int id, Vector3 place) const {
    // With a radius of 0.8, the coin's lower edge hovers 0.5 m above the ground.
    Node& node = parent.AddChild("Coin", place + 1.3f * kUp);
    node.SetLayer(Layer::Gate);
    node.AddComponent<SphereCollider>().SetRadius(1.5f).SetTrigger();
    node.AddComponent<Collectable>().singularID = id;
    // Only this child spins, and the node with the trigger stays still.
    Node& model = node.AddChild("Model");
    MeshRenderer::Add(model, coin, gold).maxDistance = kRange;
    model.AddComponent<Spinner>();
    return node;
}

Node& PickupModels::AddGoat(Node& parent, int id, Vector3 place) const {
    // Degrees. Goats 1, 2 and 3 face 137.5, 275 and 52.5, so neighbours in the list look different
    // ways, and the same ones each time.
    constexpr float kGoldenAngle = 137.5f;
    Node& node = parent.AddChild("Goat", place, Euler(0, kGoldenAngle * id, 0));
    node.SetLayer(Layer::Goat);
    MeshRenderer::Add(node, goat, matte).maxDistance = kRange;
    node.AddComponent<SphereCollider>().SetRadius(1.1f).SetCenter(kUp).SetTrigger();
    auto& voice = node.AddComponent<AudioSource>();
    voice.isSpatial = true;
    voice.minDistance = 14;
    node.AddComponent<SecretCollectable>().singularID = id;
    node.AddComponent<Goat>();
    return node;
}

void PickupModels::AddGoatMaster(Node& scene) const {
    constexpr float kLimbMass = 0.03f;  // So light that the master's small push throws it high, kg.
    Node& root = scene.AddChild("GoatMaster");
    root.SetLayer(Layer::Goat);
    Handle<Rigidbody> trunk;
    for (const Limb& limb : GoatLimbs()) {
        Node& node = root.AddChild(limb.name, limb.joint);
        const Bounds& bounds =
            MeshRenderer::Add(node, limb.shape.ToMesh(), matte).mesh->GetBounds();
        // Smaller than the limb, since limbs run into each other at the joints and full boxes
        // would overlap more.
        node.AddComponent<BoxCollider>().SetSize(bounds.Size() * 0.7f).SetCenter(bounds.Center());
        auto& body = node.AddComponent<Rigidbody>();
        body.SetMass(kLimbMass);
        // Holds the limbs in the shape of a goat until something sets them free.
        body.SetKinematic(true);
        // The first limb is the trunk. It gets no joint, and the others are all joined to it.
        if (!trunk) {
            trunk = body;
            continue;
        }
        auto& joint = node.AddComponent<ConfigurableJoint>();
        joint.connectedBody = trunk;
        joint.angular.fill(JointAxis::Limited(-70, 70));
    }
    auto& master = root.AddComponent<GoatMaster>();
    master.head = root.Find("Head");
    master.spiral = AddSpiral(scene);
    master.sounds = {Resources::Load<AudioClip>("Sounds/Bleat"),
                     Resources::Load<AudioClip>("Sounds/BleatLow")};
    // Switched off last, once the limbs, the head, the spiral and the sounds are in place.
    root.SetActive(false);
}

Node& PickupModels::AddJail(Node& parent, Vector3 place, Quaternion rotation) const {
    constexpr float kHalf = 1.6f, kHeight = 2.5f;
    // One wall with seven bars, from -1.2 to 1.2, which RepeatAround turns into four.
    Shape wall = Cylinder({-kHalf + 0.4f, 0, kHalf}, {-kHalf + 0.4f, kHeight, kHalf}, 0.03f, 6)
                     .Repeat(7, kRight * 0.4f)
                     .Paint(kDark);
    // One corner post is enough for a wall, as each quarter turn brings it to the next corner.
    wall += Block({kHalf - 0.1f, -0.3f, kHalf - 0.1f}, {kHalf + 0.1f, kHeight, kHalf + 0.1f}, 0.02f)
                .Paint(kPatch);
    // The upper rail ends at 0.25 + 2.25 = 2.5, level with the tops of the bars.
    wall += Block({-kHalf, 0.05f, kHalf - 0.06f}, {kHalf, 0.25f, kHalf + 0.06f})
                .Repeat(2, kUp * (kHeight - 0.25f))
                .Paint(kPatch);
    Shape cage = wall.RepeatAround(4, kUp);
    cage += Block({-kHalf, -0.3f, -kHalf}, {kHalf, 0.05f, kHalf}).Paint(Color::Hex(0xd9b95c));
    cage += Extrude({{-2, 0}, {2, 0}, {0, 0.9f}}, Axis::Z, -2, 2, 0.03f)
                .Move(kUp * kHeight)
                .Paint(Color::Hex(0xa8402f));

    Node& jail = parent.AddChild("GoatJail", place, rotation);
    jail.SetLayer(Layer::Scenery);
    MeshRenderer::Add(jail, cage.ToMesh(), matte).maxDistance = kRange;
    // One closed box up to the eaves, so trucks can't get in between the bars. The roof above it
    // has no collider.
    jail.AddComponent<BoxCollider>()
        .SetSize({2 * kHalf, kHeight, 2 * kHalf})
        .SetCenter(kUp * kHeight / 2.0f);
    return jail;
}

}  // namespace quib
