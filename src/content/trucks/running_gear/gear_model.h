/// What is seen of one suspension: a single mesh that bends with the truck's physical parts.
///
/// It is drawn in the body's frame with the springs fully out. A piece either rides on a mount, or
/// is a strut with a bone of its own that points from one mount to another and stretches between
/// them.
#pragma once

#include "content/trucks/body/hull.h"
#include "platform/scene/node.h"

namespace quib {

class SuspensionModel;

enum class Mount {
    Chassis,
    Cradle,  ///< Brackets that come down with a lift.
    Axle,
    Tubes,  ///< The axle, stretched to the track.
    LeftHub,
    RightHub,
};

struct Anchor {
    Mount mount = Mount::Chassis;
    Vector3 position;
};

class GearModel {
public:
    enum class Kind { Leaf, Link, Independent };

    /// For the axle at `z`, whose hubs hang `sag` below the body's origin and `track` apart.
    static GearModel Draw(Kind kind, const Hull& hull, float z, float sag, float track);

    void Add(Mount mount, const Shape& shape);
    /// `share` says how much a point follows the second mount.
    void AddBent(Mount first, Mount second, const Shape& shape,
                 const std::function<float(Vector3)>& share);
    void AddStrut(const Anchor& from, const Anchor& to, const Shape& shape);

    /// Hangs the mesh on a suspension whose truck is still asleep.
    void Dress(SuspensionModel& suspension, Node& truck,
               const std::shared_ptr<Material>& material) const;

private:
    void AddWeighted(const Shape& shape, const std::function<BoneWeights(Vector3)>& weigh);

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<std::pair<Anchor, Anchor>> struts;
    float track = 0;
};

}  // namespace quib
