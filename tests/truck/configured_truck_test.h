/// The player's pickup on a plain, as the game sets it up.
#pragma once

#include "garage/cart/purchase_manager.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"
#include "vehicle/driving_test.h"

namespace quib {

class ConfiguredTruckTest : public DrivingTest {
protected:
    /// Of the body over the ground once it has settled, m.
    float RideHeight() {
        driver.Hold({}, 4);
        return driver.Position().y;
    }
    static std::vector<ShoppingCartItem> Cart() { return PurchaseManager::shoppingCart.Items(); }

    Node& plain = AddPlain(ground, 2000);
    TestDriver driver{*application};
    TruckMainSlave& truck = driver.truck;
    TruckMainMaster& master = *TruckMainMaster::Instance();
};

}  // namespace quib
