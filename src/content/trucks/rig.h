/// The physical truck: its bodies, joints, colliders and all that drives it, in its stock state and
/// with nothing to look at. A model hangs its meshes on the nodes that BuildRig returns.
///
/// The root's origin lies midway between the four hubs with the springs fully out.
#pragma once

#include "content/trucks/rig_design.h"
#include "platform/scene/node.h"

namespace quib {

class SuspensionModel;
class TruckMainSlave;
class WheelModel;
class Winch;

struct TruckRig {
    Handle<TruckMainSlave> truck;
    /// Fixed to the chassis, level with the hubs of the stock truck at rest.
    Handle<Node> body;
    /// By Corner. Each has its two bones, scaled to the stock sizes.
    std::array<Handle<WheelModel>, 4> wheels;
    /// Front, then rear; by type. Each `model` is an empty child of `body`, and only the first
    /// type of each end is switched on.
    std::array<std::vector<Handle<SuspensionModel>>, 2> suspensions;
    /// Its flag, hook and two models are empty nodes.
    Handle<Winch> winch;
};

/// `root` must still be asleep.
TruckRig BuildRig(Node& root, const RigDesign& design);

}  // namespace quib
