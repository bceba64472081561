/// A scene to build ground in, with the content that a truck needs.
#pragma once

#include "bots/test_driver.h"
#include "content/content.h"
#include "support/runtime_test.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/driving/obstacles.h"

namespace quib {

// Brings up the runtime, makes the ground node and only then registers the content, since members
// are initialised before the constructor's body runs; AddBlock hangs box colliders under that
// node, and a derived fixture may pass application options of its own.
class DrivingTest : public RuntimeTest {
protected:
    using Lock = Drivetrain::DiffLocker;
    using Range = Drivetrain::GearRange;

    explicit DrivingTest(const ApplicationOptions& options = DefaultOptions())
        : RuntimeTest(options) {
        RegisterContent();
    }

    Node& AddBlock(Vector3 centre, Vector3 size, int layer = Layer::Ground) {
        Node& block = ground.AddChild("Block", centre);
        block.SetLayer(layer);
        block.AddComponent<BoxCollider>().SetSize(size);
        return block;
    }

    Node& ground = Scenes::CreateNode("Ground");
};

}  // namespace quib
