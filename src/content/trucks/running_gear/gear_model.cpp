/*
 * Gathers painted shapes into one skinned mesh and later hangs it on a truck's suspension. While
 * drawing, a vertex is tied to a bone by number: first the Mount values, then one number for each
 * strut in the order added. Dress has to build its list of bones in exactly that order, or pieces
 * would follow the wrong parts.
 */
#include "content/trucks/running_gear/gear_model.h"

#include "platform/render/renderer.h"
#include "truck/suspension_model.h"
#include "vehicle/parts/linkage.h"

namespace quib {
namespace {

// RightHub has to stay the last Mount. With six mounts, the first strut's bone is number 6.
constexpr int kMountCount = static_cast<int>(Mount::RightHub) + 1;
constexpr float kCradleDrop = 0.6f;  // Of the lift.

float BoneOf(Mount mount) {
    return static_cast<float>(mount);
}

/// By Mount. Those that this kind of suspension lacks are the chassis.
std::vector<Handle<Node>> MakeMounts(SuspensionModel& suspension, float track) {
    Node& chassis = *suspension.model;
    Node& cradle = chassis.AddChild("Cradle");
    suspension.suspensionBaseModelBone = cradle;
    suspension.suspensionBaseModelAdsjustment = kCradleDrop;
    suspension.RecordStockState();

    Node& node = suspension.GetNode();
    if (suspension.isIFS)
        return {chassis, cradle, chassis, chassis, node.Find("Left"), node.Find("Right")};
    suspension.axle = node.AddChild("Tubes", kZero, Inverse(node.LocalRotation()));
    suspension.widthRatio = 1 / track;
    return {chassis, cradle, node, suspension.axle, chassis, chassis};
}

}  // namespace

void GearModel::Add(Mount mount, const Shape& shape) {
    AddWeighted(shape, [&](Vector3) { return BoneWeights{{BoneOf(mount), 0, 0, 0}}; });
}

void GearModel::AddBent(Mount first, Mount second, const Shape& shape,
                        const std::function<float(Vector3)>& share) {
    AddWeighted(shape, [&](Vector3 point) {
        return BoneWeights{{BoneOf(first), BoneOf(second), 0, 0},
                           {1 - share(point), share(point), 0, 0}};
    });
}

void GearModel::AddStrut(const Anchor& from, const Anchor& to, const Shape& shape) {
    AddWeighted(shape,
                [&](Vector3) { return BoneWeights{{kMountCount + struts.size(), 0, 0, 0}}; });
    // Added only after the shape is weighed, since the bone number above is the count of struts
    // before this one.
    struts.emplace_back(from, to);
}

// Skin entries are appended in the order of the vertices, which keeps one entry for each vertex.
void GearModel::AddWeighted(const Shape& shape, const std::function<BoneWeights(Vector3)>& weigh) {
    MeshData& data = mesh->Edit();
    data.Append(shape.data);
    for (const Vertex& vertex : shape.data.vertices) data.skin.push_back(weigh(vertex.position));
}

void GearModel::Dress(SuspensionModel& suspension, Node& truck,
                      const std::shared_ptr<Material>& material) const {
    Node& model = *suspension.model;
    std::vector<Handle<Node>> bones = MakeMounts(suspension, track);
    const auto pin = [&](const Anchor& anchor) -> Node& {
        Node& node = bones[static_cast<int>(anchor.mount)]->AddChild("Pin");
        node.SetPosition(model.TransformPoint(anchor.position));
        return node;
    };
    for (const auto& [from, to] : struts) {
        auto& strut = model.AddChild("Strut").AddComponent<LinkageAdvanced>();
        strut.carNode = truck;
        strut.baseTarget = pin(from);
        strut.topTarget = pin(to);
        strut.upDirection = UpDirection::Z;
        // Within about 45 degrees of lengthwise, Z would be too close to the strut's own direction
        // to serve as its up.
        const bool runsLengthwise = std::abs(Normalize(to.position - from.position).z) > 0.7f;
        strut.lookAtUpDirection = runsLengthwise ? UpDirection::Y : UpDirection::Z;
        strut.shouldScale = true;
        // The truck is still asleep, so this is run by hand to point the strut between its pins
        // before Bind takes it as a bone.
        strut.LateUpdate();
        bones.emplace_back(strut.GetNode());
    }
    auto& renderer = model.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {material};
    renderer.Bind(std::move(bones));
}

}  // namespace quib
