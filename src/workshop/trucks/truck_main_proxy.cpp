/*
 * Turns a full truck into a puppet that looks as a received description says and whose wheels are
 * posed from a steering value and a wheel speed. ReplaceVehicle copies the model references out of
 * the truck's own components before it destroys them. ApplyAttributes then decodes a description,
 * corrects its indices in place and hands them to the body, the wheels and the suspension, in that
 * order, because the suspension step reads the corrected tyre width. Update runs apart from this:
 * it poses the wheels and keeps the centre of mass in place.
 */
#include "workshop/trucks/truck_main_proxy.h"

#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "truck/body_parts.h"
#include "truck/configure/steps.h"
#include "truck/configure/suspension_shape.h"
#include "truck/parts/combine_meshes.h"
#include "truck/suspension_model.h"
#include "truck/wheel_material_holder.h"
#include "truck/wheel_model.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/chassis/suspension_stops.h"
#include "vehicle/parts/accessories.h"
#include "vehicle/wheel/wheel.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

// The fold over the comma operator calls the lambda once for each kind, from left to right, so
// another kind needs only its name in the caller's list.
template <class... Kinds>
void SwitchOff(Node& truck) {
    const auto switchOff = [](const auto& components) {
        for (const auto& component : components) component->SetEnabled(false);
    };
    (switchOff(truck.GetComponentsInChildren<Kinds>(Search::All)), ...);
}

/// `find` picks the material off a tyre or rim model.
std::shared_ptr<Material> LoadMaterial(const std::string& path, auto find) {
    // The model exists just long enough to be asked for its material; the shared pointer keeps the
    // material alive after the model is destroyed.
    Node& model = *Resources::Instantiate(path);
    const std::shared_ptr<Material> material = find(model);
    model.DestroyNow();
    return material;
}

}  // namespace

void TruckMainProxy::ReplaceVehicle(Node& truck) {
    TruckMainSlave& source = *truck.GetComponent<TruckMainSlave>();
    source.LoadBodyAndPartsColors();
    auto& proxy = truck.AddComponent<TruckMainProxy>();
    proxy.bodyParts = source.bodyParts;
    // CarDynamics is among the components destroyed below, so its handle is copied while it still
    // exists.
    proxy.centerOfMass = truck.GetComponent<CarDynamics>()->centerOfMass;
    proxy.wheelOptions = source.wheelOptions;
    proxy.wheelModels = truck.GetComponentsInChildren<WheelModel>(Search::All);
    proxy.frontSuspensions = source.frontSuspensions;
    proxy.rearSuspensions = source.rearSuspensions;
    source.gateCollider->SetActive(false);

    SwitchOff<ConfigurableJoint, SuspensionStops, Wheel, Winch, SteeringWheel, BrakeLights>(truck);
    // Without bodies of their own, the axles and wheels are part of the truck's.
    for (const Handle<Rigidbody>& body : truck.GetComponentsInChildren<Rigidbody>(Search::All)) {
        // The body on the root stays, because Update fetches it every frame to set its centre of
        // mass.
        if (&body->GetNode() != &truck) body->DestroyNow();
    }
    // Strips the root node down to the new proxy and the Rigidbody. `source` is one of the
    // components that go here, so nothing may use it after this loop.
    for (const Handle<Component>& component : truck.GetComponents<Component>()) {
        if (component != proxy && !component.As<Rigidbody>()) component->DestroyNow();
    }
}

void TruckMainProxy::ApplyAttributes(const std::vector<uint8_t>& bytes,
                                     const std::vector<int16_t>& parts) {
    const auto received = MultiplayerTruckAttributes::Read(bytes, parts);
    // A description that cannot be read leaves the earlier attributes, and so the look of the
    // truck, as they were.
    if (!received) return;
    attributes = *received;
    SetParts();
    SetWheels();
    for (const FrontOrRear end : kBothEnds) SetSuspension(end);
}

void TruckMainProxy::SetParts() const {
    CombineMeshes& combiner = *bodyParts->GetComponent<CombineMeshes>();
    combiner.EnableIndividualParts();
    FitBodyParts(*bodyParts, attributes.parts);
    // Comes after FitBodyParts, so that these parts show even if the description left them out,
    // and before Combine, so that they are there when the parts are combined.
    for (const Handle<Node>& part : alwaysOnParts) part->SetActive(true);
    combiner.Combine();
}

void TruckMainProxy::SetWheels() {
    // These names refer to the fields of `attributes`, so each correction is stored and
    // GetWheelOption returns it. With three widths, a received width index of 7 becomes 0.
    auto& [width, height, rimSize, rimType, tireType] = attributes.wheels;
    width = IndexOr(width, wheelOptions.widths, 0);
    height = IndexOr(height, wheelOptions.heights, 0);
    rimSize = IndexOr(rimSize, wheelOptions.rims, 0);
    rimType = IndexOr(rimType, wheelOptions.wheelTypes, 0);
    tireType = IndexOr(tireType, wheelOptions.tireType, 0);

    // The list replaces the wheel renderer's own, so its order matters: tyre first, rim second.
    // The corrected index is also the resource name: tyre type 2 loads "WheelsAndTires/Tires/2".
    const std::vector materials = {
        LoadMaterial(fmt::format("WheelsAndTires/Tires/{}", tireType),
                     [](Node& tire) { return tire.GetComponent<Renderer>()->materials.at(0); }),
        LoadMaterial(fmt::format("WheelsAndTires/Wheels/{}", rimType), [](Node& rim) {
            return rim.GetComponent<WheelMaterialHolder>()->ringMaterialColorId.mat;
        })};
    for (const Handle<WheelModel>& wheel : wheelModels) {
        wheel->wheelRenderer->materials = materials;
        wheel->ShowTireWidth(wheelOptions.widths[width]);
        wheel->ShowTireHeight(wheelOptions.heights[height]);
        wheel->ShowRimSize(wheelOptions.rims[rimSize]);
        // The sphere that the truck rolls on takes its radius from the same height option as the
        // visible tyre, so the two change together.
        wheel->GetComponentInParent<SphereCollider>()->SetRadius(
            wheelOptions.heights[height] * kInchesToUnits / WheelModel::kTireVisualMultiplier);
    }
}

void TruckMainProxy::SetSuspension(FrontOrRear end) {
    CurrentSuspensionOption& option = attributes.suspension;
    const auto& models = OfEnd(end, frontSuspensions, rearSuspensions);
    int& type = OfEnd(end, option.frontSuspTypeIndex, option.rearSuspTypeIndex);
    int& lift = OfEnd(end, option.frontLiftIndex, option.rearLiftIndex);
    int& width = OfEnd(end, option.frontWidthIndex, option.rearWidthIndex);
    // The type has to be corrected first, because the lists of lifts and widths belong to the
    // chosen model.
    type = IndexOr(type, models, 0);
    lift = IndexOr(lift, models[type]->suspensionOptions.lifts, 0);
    width = IndexOr(width, models[type]->suspensionOptions.widths, 0);
    SuspensionShape(end, models, wheelModels, option,
                    wheelOptions.widths[attributes.wheels.widthIndex])
        .Apply();
}

void TruckMainProxy::Update() {
    // The angle wraps at 360: 350 plus 20 gives 10. A speed that is not finite resets it to 0,
    // since a NaN added once would stay in the sum for good.
    rotation =
        std::isfinite(wheelAngularVelocity) ? Repeat(rotation + wheelAngularVelocity, 360) : 0;
    for (const Handle<WheelModel>& wheel : wheelModels) {
        // Corners up to FrontLeft in the enum's order count as front and are steered as well:
        // steering 0.5 with a maximum of 33 gives 16.5 degrees.
        const bool isFront = wheel->corner <= Corner::FrontLeft;
        wheel->GetNode().SetLocalEulerAngles({rotation, isFront ? steering * maxSteering : 0, 0});
    }
    Rigidbody& body = *GetComponent<Rigidbody>();
    if (body.CenterOfMass() != centerOfMass->LocalPosition())
        body.SetCenterOfMass(centerOfMass->LocalPosition());
}

}  // namespace quib
