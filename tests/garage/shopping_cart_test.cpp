#include "garage/cart/purchase_manager.h"
#include "objectives/money_manager.h"
#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_game_test.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

using enum CartPurchaseType;
using Items = std::vector<ShoppingCartItem>;
using testing::AllOf;
using testing::ElementsAre;
using testing::SizeIs;

class CartTest : public SavedGameTest {
protected:
    CartTest() {
        PurchaseManager::Init();
        cart.onMoneyAdded.Subscribe(
            master.Get(), [this](PurchaseCategory, int amount) { moves.push_back(amount); });
        cart.onMoneyRemoved.Subscribe(
            master.Get(), [this](PurchaseCategory, int amount) { moves.push_back(-amount); });
    }

    static std::vector<std::string> SavedGroups() {
        return Split(SaveManager::LoadUpgradeUnlocks("ZEre"), ',');
    }

    ShoppingCart& cart = PurchaseManager::shoppingCart;
    std::vector<int> moves;  ///< Each amount that has flown in or out.
};

TEST_F(CartTest, PowertrainStepsAddUpAndAreTakenBackOneByOne) {
    for (const int key : {1, 2}) PurchaseManager::Unlock(Power, key);
    for (const int key : {1, 2, 3, 4, 5}) PurchaseManager::SelectUpgrade(Power, key, key * 100);
    PurchaseManager::SelectUpgrade(Brakes, 1, 7);
    EXPECT_EQ(cart.Cost(PurchaseCategory::Powertrain), 1207);

    PurchaseManager::SelectUpgrade(Power, 4, 400);
    EXPECT_EQ(cart.Items(), (Items{{Power, 3, 300}, {Power, 4, 400}, {Brakes, 1, 7}}));
    for (const int key : {3, 2, 1, 0}) PurchaseManager::SelectUpgrade(Power, key, 999);
    EXPECT_THAT(moves, ElementsAre(300, 400, 500, 7, -500, -400, -300));
}

TEST_F(CartTest, ASelectionReplacesTheEarlierOneOfItsKindAndAnOwnedOneIsFree) {
    PurchaseManager::SelectUpgrade(TireHeight, 2, 1000);
    PurchaseManager::SelectUpgrade(RimType, 1, 500);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 500, 1);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 1000, 2);
    EXPECT_EQ(cart.TotalCost(), 2500);

    PurchaseManager::SelectUpgrade(TireHeight, 1, 500);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 0, 0);
    EXPECT_EQ(cart.Items(), (Items{{RimType, 1, 500}}));
}

TEST_F(CartTest, APartGroupIsOneBatchInWhichOwnedPartsCostNothing) {
    PurchaseManager::Unlock(PartsBed, 3);
    PurchaseManager::SelectUpgrades({{PartsHood, 13, 50}});
    PurchaseManager::SelectUpgrades({{PartsBed, 1, 200}, {PartsBed, 3, 900}, {PartsBed, 12, 300}});
    EXPECT_THAT(cart.Items(), SizeIs(4));
    PurchaseManager::SelectUpgrades({{PartsBed, 3, 900}});
    PurchaseManager::SelectUpgrades({{PartsHood, PurchaseManager::kNoPart}});

    EXPECT_THAT(moves, ElementsAre(50, 500, -500, -50));
    EXPECT_EQ(cart.Items(), (Items{{PartsBed, 3, 0}}));
    EXPECT_FALSE(PurchaseManager::OpenCartIfUnpaid());
}

TEST_F(CartTest, OneEndOfTheSuspensionLeavesAlone) {
    PurchaseManager::SelectUpgrade(SuspensionFrontType, 1, 2000);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 1, 500, 1);
    PurchaseManager::SelectUpgrade(SuspensionRearType, 1, 2000);
    cart.RemoveCategoryFromCart(PurchaseCategory::Suspension, true, FrontOrRear::Front);
    EXPECT_EQ(moves.back(), -2500);
    EXPECT_EQ(cart.Items(), (Items{{SuspensionRearType, 1, 2000}}));
}

TEST_F(CartTest, PaintIsChargedOncePerSlotAndCartAndItsRemovalRestoresOnlyTheColours) {
    SaveManager::LoadColors();
    const TruckMainSlave::Colors stock = truck->colors;
    const int tires = master->TireHeight(*truck, +1, false) - 1;
    for (const float red : {0.2f, 0.4f}) {
        truck->ChangeColor(ColorType::Body, {red, 0, 1});
        PurchaseManager::SelectUpgrade(Paint, 0, 1000);
    }
    EXPECT_EQ(cart.Cost(PurchaseCategory::Paint), 1000);

    cart.RemoveCategoryFromCart(PurchaseCategory::Paint, false);
    EXPECT_EQ(truck->colors, stock);
    EXPECT_EQ(truck->wheelOption.heightIndex, tires);
    PurchaseManager::SelectUpgrade(Paint, 0, 1000);
    EXPECT_EQ(cart.Cost(PurchaseCategory::Paint), 1000);
}

TEST_F(CartTest, CheckoutNeedsTheWholeTotalAndThenUnlocksSpendsAndSaves) {
    PurchaseManager::SelectUpgrade(Power, 1, 300);
    PurchaseManager::SelectUpgrade(SuspensionRearWidth, 0, 500, 1);
    PurchaseManager::SelectUpgrade(Paint, 0, 1000);
    master->currentPowertrainOption.power = 2;
    const std::vector<std::string> before = SavedGroups();

    MoneyManager::SetCurrentMoney(1799);
    cart.Checkout();
    EXPECT_EQ(cart.TotalCost(), 1800);
    EXPECT_EQ(MoneyManager::CurrentMoney(), 1799);
    EXPECT_EQ(SavedGroups(), before);
    EXPECT_EQ(keys::kPowertrain.Find("ZEre"), "");

    MoneyManager::SetCurrentMoney(1800);
    cart.Checkout();
    cart.Checkout();
    EXPECT_EQ(MoneyManager::CurrentMoney(), 0);
    EXPECT_EQ(StatisticsManager::GetTruckStatistics("ZEre").moneySpent, 1800);
    EXPECT_EQ(keys::kPowertrain.Find("ZEre"), "2,1,1");
    PurchaseManager::Init();
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(Power, 1));
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(SuspensionRearWidth, 0, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(SuspensionRearWidth, 1, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(SuspensionFrontWidth, 0, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(Paint, 0));
}

TEST_F(CartTest, TheUnlockRecordKeepsItsSavedForm) {
    constexpr int kTireHeights = 12;
    constexpr int kFrontWidths = 5;
    const std::vector<std::string> fresh = SavedGroups();
    ASSERT_THAT(fresh, SizeIs(15));
    EXPECT_EQ(fresh[0], "1|False#3|False#12|False#13|False");
    EXPECT_EQ(fresh[kTireHeights], "0|False#1|True#2|False");
    EXPECT_THAT(Split(fresh[kFrontWidths], '^'),
                AllOf(SizeIs(10), Each(testing::StartsWith("0|True#1|False"))));

    PurchaseManager::Init();
    const std::vector<std::string> read = SavedGroups();
    EXPECT_THAT(Split(read[kTireHeights], '#'), SizeIs(30));
    PurchaseManager::Init();
    EXPECT_EQ(SavedGroups(), read);

    SaveManager::SaveUpgradeUnlocks("ZEre", ",7|true,,,,3|True,,,,,,,,,");
    PurchaseManager::Init();
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(Power, 7));
    EXPECT_THAT(PurchaseManager::upgradeUnlocks->GetSaveStringSmall(),
                testing::StartsWith(",7,,,,3^0^0^"));
    EXPECT_THAT(Split(SavedGroups()[kFrontWidths], '^'),
                AllOf(SizeIs(10), testing::Contains("3|True")));

    // A damaged record is not saved over, for that would take what was bought for good.
    for (const char* damaged : {"1|True,2|True", ",x|True,,,,,,,,,,,,,"}) {
        SaveManager::SaveUpgradeUnlocks("ZEre", damaged);
        PurchaseManager::Init();
        EXPECT_EQ(Split(PurchaseManager::upgradeUnlocks->GetSaveString(), ','), fresh) << damaged;
        EXPECT_EQ(SaveManager::LoadUpgradeUnlocks("ZEre"), damaged);
    }
    EXPECT_THAT(Preferences::TakeNotice(), testing::Optional(testing::HasSubstr("ZEre")));
}

}  // namespace
}  // namespace quib
