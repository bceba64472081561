/*
 * Draws the meshes of a truck once, from its design, and then builds trucks out of them. The
 * constructor makes the shell, the optional parts and the suspensions; Build is const and hangs
 * those meshes on a new rig under the given root. BuildRig has to run first, because the later
 * steps attach to the nodes and components it returns, and AddPaint follows it to make the
 * materials that most of them use.
 */
#include "content/trucks/truck_model.h"

#include "content/cameras.h"
#include "content/effects/effects.h"
#include "content/trucks/body/cab.h"
#include "content/trucks/body/interior.h"
#include "content/trucks/body/trim.h"
#include "content/trucks/rig.h"
#include "content/trucks/wheels/wheel_renderer.h"
#include "controls/hud/gauges.h"
#include "platform/physics.h"
#include "platform/text.h"
#include "platform/world_label.h"
#include "truck/parts/combine_meshes.h"
#include "truck/parts/license_plate.h"
#include "truck/spare_tire.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"
#include "vehicle/drivetrain/air_intake.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/accessories.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

// The two fixed numbers lie below 50, where the numbers of the optional parts begin.
constexpr int kShellNumber = 1;
constexpr int kBrakeLightsNumber = 2;
constexpr float kUnlitIntensity = 0.25f;
constexpr WheelSize kSpareSize{0.39f, 0.205f, 0.26f};
/// Dust builds up over a minute of fast driving, not in the first second.
constexpr float kDustRate = 0.0015f;
constexpr float kDryingRate = 0.01f;

WheelRenderer& AddWheelRenderer(Node& node, std::shared_ptr<Material> tire,
                                std::shared_ptr<Material> rim) {
    auto& renderer = node.AddComponent<WheelRenderer>();
    renderer.materials = {std::move(tire), std::move(rim)};
    return renderer;
}

/// A stake with a pennant, around which the rope is tied.
Shape AnchorFlag() {
    Shape flag = Cylinder({0, -0.3f, 0}, {0, 1.1f, 0}, 0.018f).Paint(kChrome);
    return flag += Extrude({{0, 0.78f}, {0.48f, 0.93f}, {0, 1.08f}}, Axis::Z, -0.006f, 0.006f)
                       .Paint(kAmberLens);
}

}  // namespace

// The hull is made from the `design` member, because the parameter has already been moved from.
TruckModel::TruckModel(TruckDesign truckDesign)
    : design(std::move(truckDesign)), hull(design.body) {
    DrawShell();
    DrawParts();
    DrawGear();
}

void TruckModel::Build(Node& root) const {
    const TruckRig rig = BuildRig(root, design.rig);
    const Materials materials = AddPaint(rig);
    AddShell(rig, materials);
    for (const Part& part : parts) AddPart(rig, part, materials);
    // Both lists follow the order of the suspensions in the design, with the front end first, so
    // the same pair of indices finds a drawing and its suspension.
    for (size_t end = 0; end < gear.size(); ++end) {
        for (size_t type = 0; type < gear[end].size(); ++type)
            gear[end][type].Dress(*rig.suspensions[end][type], root, materials.body);
    }
    AddWheels(rig, materials);
    AddWinch(rig, materials);
    AddGateColliders(rig);
    AddExhaust(root);
    // The eye is given in the body's frame; adding the body's position brings it into the root's.
    AddTruckCameras(root, rig.body->LocalPosition() + Interior(hull).eye);
}

// Padded to three digits, so 54 gives "P054_".
std::string TruckModel::PartPrefix(int number) {
    return fmt::format("P{:03}_", number);
}

// The shape is taken by value because ShelterByHeight changes it in place.
std::shared_ptr<Mesh> TruckModel::Finish(Shape shape) const {
    return ShelterByHeight(shape, design.body.sill, design.body.cab.roof).ToMesh();
}

void TruckModel::DrawShell() {
    const Cab cab = Cab::Build(hull);
    Shape body = hull.Build();
    for (const Shape& piece : {cab.frame, Face(hull), SideTrim(hull), TailTrim(hull), Frame(hull),
                               Interior(hull).Build(hull)})
        body += piece;
    // The values go by position, so they have to keep the order of the members of Part.
    shell = {kShellNumber,
             "shell",
             true,
             Finish(std::move(body)),
             {ExhaustPosition(hull)},
             std::nullopt,
             AirIntakePosition(hull)};
    // The glass and the brake lenses stay out of the shell's mesh because they get materials of
    // their own, the steering wheel and the needle because they turn.
    glass = cab.glass.ToMesh();
    brakeLenses = Finish(BrakeLenses(hull));
    steeringWheel = Interior::SteeringWheel().ToMesh();
    // The needle's node and its dial's are each pitched by a quarter turn.
    revNeedle = Interior::RevNeedle().Turn({180, 0, 0}).ToMesh();
}

void TruckModel::DrawParts() {
    for (const TruckDesign::Category& category : design.categories) {
        for (const PartOption& option : category.options) {
            if (!option.style) continue;
            PartModel model = option.style->build(hull);
            // An option is stock if it is the very first entry of its category, compared by
            // address, so `option` has to stay a reference. Where the first entry is "none", no
            // part of that category starts out active.
            parts.push_back({option.number, std::string(option.style->name),
                             &option == &category.options.front(), Finish(std::move(model.shape)),
                             model.exhausts, model.spare, model.airIntake});
        }
    }
}

void TruckModel::DrawGear() {
    const RigDesign& rig = design.rig;
    for (const RigDesign::Suspension& type : rig.suspensions) {
        using enum GearModel::Kind;
        // The first suspension of the design becomes Leaf unless it is independent, and later ones
        // that are not independent become Link. Since the test asks whether anything was drawn
        // yet, a solid axle listed after an independent suspension is a Link too.
        const auto kind = type.isIndependent ? Independent : gear[0].empty() ? Leaf : Link;
        gear[0].push_back(GearModel::Draw(kind, hull, rig.wheelbase / 2, rig.Sag(), rig.track));
        gear[1].push_back(GearModel::Draw(kind, hull, -rig.wheelbase / 2, rig.Sag(), rig.track));
    }
}

TruckModel::Materials TruckModel::AddPaint(const TruckRig& rig) const {
    using enum ColorId;
    const WheelOptions& stock = design.rig.wheels;
    Materials made{MakeTruckMaterial("Body"), WheelRenderer::TireMaterial(stock.tireTypesDefault),
                   WheelRenderer::RimMaterial(stock.wheelTypesDefault)};
    TruckMainSlave& truck = *rig.truck;
    // In the order of ColorType: body, metal, tube and axle use the four channels of the body's
    // material; ring, spokes and bolts use three of the rim's. The slots have to be in place
    // before SetColors.
    truck.paintSlots = {{{made.body, R},
                         {made.body, G},
                         {made.body, B},
                         {made.body, A},
                         {made.rim, R},
                         {made.rim, G},
                         {made.rim, B}}};
    truck.SetColors(design.paint);
    truck.dirt.dustAddMultiplier = kDustRate;
    truck.dirt.mudCoolOffMultiplier = kDryingRate;
    return made;
}

Node& TruckModel::AddPart(const TruckRig& rig, const Part& part, const Materials& materials) const {
    Node& holder = *rig.truck->bodyParts;
    Node& node = holder.AddChild(PartPrefix(part.number) + part.name);
    node.SetActive(part.isStock);
    MeshRenderer::Add(node, part.mesh, materials.body);
    for (const Vector3 outlet : part.exhausts) AddExhaustOutlet(node, outlet);
    if (part.airIntake) node.AddChild("AirIntake", *part.airIntake).AddComponent<AirIntake>();
    if (part.spare) {
        // The spare is a sibling of its part, not a child, so it needs its own number and its own
        // SetActive. The part numbered 54 gets "P055_spare", which is free because styles are two
        // numbers apart.
        Node& wheel = holder.AddChild(PartPrefix(part.number + 1) + "spare", part.spare->position,
                                      FromToRotation(kRight, part.spare->facing));
        wheel.SetActive(part.isStock);
        AddWheelRenderer(wheel, materials.tire, materials.rim).size = kSpareSize;
        wheel.AddComponent<SpareTire>();
    }
    return node;
}

void TruckModel::AddShell(const TruckRig& rig, const Materials& materials) const {
    Node& holder = *rig.truck->bodyParts;
    holder.AddComponent<CombineMeshes>();

    const std::shared_ptr<Material> panes = Material::Make("glass", {}, Blend::Alpha);
    panes->name = "Glass";
    MeshRenderer::Add(AddPart(rig, shell, materials).AddChild("Windows"), glass, panes);

    // The lenses and the BrakeLights component hold the same material, so a change made through
    // one shows on the other.
    const std::shared_ptr<Material> lenses = MakeTruckMaterial("BrakeLights", kUnlitIntensity);
    MeshRenderer::Add(holder.AddChild(PartPrefix(kBrakeLightsNumber) + "brake-lights"), brakeLenses,
                      lenses);
    rig.truck->GetNode().AddComponent<BrakeLights>().brakeLights = lenses;

    // The column carries the tilt and the wheel is its child, so steering can turn the wheel about
    // its own axis.
    Node& wheel =
        rig.body->AddChild("Column", Interior(hull).wheel, Euler(Interior::kColumnTilt, 0, 0))
            .AddChild("SteeringWheel");
    MeshRenderer::Add(wheel, steeringWheel, materials.body);
    auto& steering = wheel.AddComponent<SteeringWheel>();
    steering.invertRotation = true;
    steering.maxSteeringAngle = 140;

    auto& tach = rig.body->AddChild("RevCounter", Interior(hull).revCounter, Euler(90, 0, 0))
                     .AddComponent<Tach3D>();
    tach.drivetrain = rig.truck->GetComponent<Drivetrain>();
    tach.tachoMeterNeedleNode = tach.GetNode().AddChild("RevNeedle");
    tach.tachoMeterNeedleAngle = -Interior::kGaugeSweep / 2;
    // Read from the drivetrain set above, whose maxRPM must not be zero. A sweep of 240 and a
    // maxRPM of 6000 would give 0.4; the factor times maxRPM is ten sweeps for any engine, so the
    // dial needs no tuning per truck.
    tach.RPMFactor = 10 * Interior::kGaugeSweep / tach.drivetrain->maxRPM;
    MeshRenderer::Add(*tach.tachoMeterNeedleNode, revNeedle, materials.body).castsShadows = false;

    Node& plate = rig.body->AddChild("Plate", PlatePosition(hull) - kForward * 0.003f);
    auto& label = plate.AddComponent<WorldLabel>();
    label.text = ToUpper(design.name);
    label.size = {0.4f, 0.115f};
    label.color = Color::Hex(0x1c2a4a);
    plate.AddComponent<LicensePlate>().plate = label;
}

void TruckModel::AddWheels(const TruckRig& rig, const Materials& materials) const {
    for (const Handle<WheelModel>& wheel : rig.wheels) {
        Node& node = wheel->GetNode().AddChild("Mesh");
        // One mesh serves both signs: an `originalPos.z` of -0.8 gives a scale of -1 and mirrors
        // the wheel along x.
        node.SetLocalScale({Sign(wheel->originalPos.z), 1, 1});
        WheelRenderer& renderer = AddWheelRenderer(node, materials.tire, materials.rim);
        renderer.tireBone = wheel->tireBone;
        renderer.rimBone = wheel->wheelBone;
        wheel->wheelRenderer = renderer;
    }
}

void TruckModel::AddWinch(const TruckRig& rig, const Materials& materials) const {
    const Winch& winch = *rig.winch;
    Shape drum = WinchBody();
    ShelterByHeight(drum, -0.2f, 1);
    MeshRenderer::Add(*winch.winchModelNoProlink, drum.ToMesh(), materials.body);
    // This adds the hook to `drum` itself, so the mesh without it has to be made first.
    MeshRenderer::Add(*winch.winchModelWithProlink, (drum += WinchHook()).ToMesh(), materials.body);
    const std::shared_ptr<Material> clean = MakeTruckMaterial("Anchor");
    MeshRenderer::Add(*winch.winchFlag, AnchorFlag().ToMesh(), clean);
    MeshRenderer::Add(*winch.proLinkModel, WinchHook().ToMesh(), clean);
}

void TruckModel::AddGateColliders(const TruckRig& rig) const {
    constexpr float kDepth = 0.9f;  // Enough not to skip a gate in one step at full speed.
    const BodyDesign& body = design.body;
    // Both boxes reach from an end of the body back into it. A nose at 2.1 puts the front one's
    // centre at 1.65, so it spans 1.2 to 2.1.
    for (const auto& [layer, z] : {std::pair(Layer::FrontGateCollider, body.Nose() - kDepth / 2),
                                   {Layer::RearGateCollider, body.Tail() + kDepth / 2}}) {
        Node& node =
            rig.truck->gateCollider->AddChild(z > 0 ? "Front" : "Rear", {0, hull.Belt(0) / 2, z});
        node.SetLayer(layer);
        // The box is half as wide as the body and, centred at half the belt height, reaches from 0
        // up to the belt.
        node.AddComponent<BoxCollider>().SetSize({hull.HalfWidth(), hull.Belt(0), kDepth});
    }
}

}  // namespace quib
