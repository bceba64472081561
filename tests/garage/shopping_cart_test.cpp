/*
 * Fills the manager's static cart by selecting upgrades and compares its items, totals and money
 * events with worked figures. The fixture starts the manager first and then logs the events, so
 * tests see the order of charges and refunds as well as the end state. Later tests follow
 * purchases into the saved game, where checkout writes unlocks, Init reads them back, and a
 * damaged record is restored or merged.
 */
#include "garage/cart/purchase_manager.h"
#include "objectives/money_manager.h"
#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_game_test.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

using enum CartPurchaseType;
using Items = std::vector<ShoppingCartItem>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class CartTest : public SavedGameTest {
protected:
    // Refunds are logged as negative amounts, so a part of 500 added and taken back leaves 500,
    // -500.
    CartTest() {
        PurchaseManager::Init();
        cart.onMoneyAdded.Subscribe(
            master.Get(), [this](PurchaseCategory, int amount) { moves.push_back(amount); });
        cart.onMoneyRemoved.Subscribe(
            master.Get(), [this](PurchaseCategory, int amount) { moves.push_back(-amount); });
    }

    // Reads the saved game, not the record in memory, and splits it so that a group is found by
    // its index.
    static std::vector<std::string> SavedGroups() {
        return Split(SaveManager::LoadUpgradeUnlocks("ZEre"), ',');
    }

    ShoppingCart& cart = PurchaseManager::shoppingCart;
    std::vector<int> moves;  ///< Each amount that has flown in or out.
};

TEST_F(CartTest, PowertrainStepsAddUpAndAreTakenBackOneByOne) {
    for (const int key : {1, 2}) PurchaseManager::Unlock(Power, key);
    // Steps 1 and 2 are owned and add nothing; 300 + 400 + 500 for the others and 7 for the brakes
    // make 1207.
    for (const int key : {1, 2, 3, 4, 5}) PurchaseManager::SelectUpgrade(Power, key, key * 100);
    PurchaseManager::SelectUpgrade(Brakes, 1, 7);
    EXPECT_EQ(cart.Cost(PurchaseCategory::Powertrain), 1207);

    PurchaseManager::SelectUpgrade(Power, 4, 400);
    EXPECT_EQ(cart.Items(), (Items{{Power, 3, 300}, {Power, 4, 400}, {Brakes, 1, 7}}));
    // Going down, the 999 is not charged: key 3 refunds step 4 and key 2 refunds step 3, both at
    // their stored prices, and keys 1 and 0 find nothing left to refund.
    for (const int key : {3, 2, 1, 0}) PurchaseManager::SelectUpgrade(Power, key, 999);
    EXPECT_THAT(moves, ElementsAre(300, 400, 500, 7, -500, -400, -300));
}

TEST_F(CartTest, ASelectionReplacesTheEarlierOneOfItsKindAndAnOwnedOneIsFree) {
    PurchaseManager::SelectUpgrade(TireHeight, 2, 1000);
    PurchaseManager::SelectUpgrade(RimType, 1, 500);
    // The last argument picks the option within key 0. Option 2 displaces option 1, so the total
    // is 1000 + 500 + 1000.
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 500, 1);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 1000, 2);
    EXPECT_EQ(cart.TotalCost(), 2500);

    // Tire height 1 is owned from the start, so choosing it takes height 2 out and the 500 passed
    // is not charged.
    PurchaseManager::SelectUpgrade(TireHeight, 1, 500);
    PurchaseManager::SelectUpgrade(SuspensionFrontHeight, 0, 0, 0);
    EXPECT_EQ(cart.Items(), (Items{{RimType, 1, 500}}));
}

TEST_F(CartTest, APartGroupIsOneBatchInWhichOwnedPartsCostNothing) {
    PurchaseManager::Unlock(PartsBed, 3);
    PurchaseManager::SelectUpgrades({{PartsHood, 13, 50}});
    // The owned part 3 goes in at 0 instead of 900, so the batch raises one event of 200 + 300 =
    // 500.
    PurchaseManager::SelectUpgrades({{PartsBed, 1, 200}, {PartsBed, 3, 900}, {PartsBed, 12, 300}});
    EXPECT_THAT(cart.Items(), SizeIs(4));
    // A new batch replaces the whole earlier one of its kind in a single -500; kNoPart clears a
    // kind and adds no item.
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
    // The front type and height leave together in one event of 2000 + 500.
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

    // Removal brings back the colours from before both repaints, and the slot can then be charged
    // again.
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

    // One short of 300 + 500 + 1000: nothing is bought in part, so cart, money and saved record
    // must all stay as they were.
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
    // Init reads the record again, so these checks see what was saved. Paint stays unowned even
    // after it is paid for, which lets a later cart charge for it again.
    PurchaseManager::Init();
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(Power, 1));
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(SuspensionRearWidth, 0, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(SuspensionRearWidth, 1, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(SuspensionFrontWidth, 0, 1));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(Paint, 0));
}

TEST_F(CartTest, TheUnlockRecordKeepsItsSavedForm) {
    // Positions in the comma-separated record. A group joins key|owned pairs with #, and the width
    // group joins ten such lists with ^. Moving a group would make existing saves read as other
    // parts.
    constexpr int kTireHeights = 12;
    constexpr int kFrontWidths = 5;
    const std::vector<std::string> fresh = SavedGroups();
    ASSERT_THAT(fresh, SizeIs(15));
    EXPECT_EQ(fresh[0], "1|False#3|False#12|False#13|False");
    EXPECT_EQ(fresh[kTireHeights], "0|False#1|True#2|False");
    EXPECT_THAT(Split(fresh[kFrontWidths], '^'),
                AllOf(SizeIs(10), Each(testing::StartsWith("0|True#1|False"))));

    // Reading the record back fills the tire heights up from 3 entries to 30; another pass must
    // change nothing.
    PurchaseManager::Init();
    const std::vector<std::string> read = SavedGroups();
    EXPECT_THAT(Split(read[kTireHeights], '#'), SizeIs(30));
    PurchaseManager::Init();
    EXPECT_EQ(SavedGroups(), read);

    // Five commas put "3|True" in group 5, and 14 in all make 15 groups. Lowercase "true" must
    // count as owned too.
    SaveManager::SaveUpgradeUnlocks("ZEre", ",7|true,,,,3|True,,,,,,,,,");
    PurchaseManager::Init();
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(Power, 7));
    // The small form lists the owned keys alone: the first width list keeps its 3, and the missing
    // lists get the default, where 0 is owned.
    EXPECT_THAT(PurchaseManager::upgradeUnlocks->GetSaveStringSmall(),
                testing::StartsWith(",7,,,,3^0^0^"));
    EXPECT_THAT(Split(SavedGroups()[kFrontWidths], '^'),
                AllOf(SizeIs(10), testing::Contains("3|True")));
}

// Only a width or a lift is looked up in the saved game when no truck has made the record yet.
TEST_F(CartTest, AWidthOrLiftAskedBeforeAnyRecordReadsTheSavedOne) {
    SaveManager::SaveUpgradeUnlocks("ZEre",
                                    std::string(6, ',') + "0|True#2|True" + std::string(8, ','));
    PurchaseManager::upgradeUnlocks.reset();
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(TireHeight, 1));
    // The tire height question leaves the record unmade; the lift question below makes it and
    // saves it filled up.
    EXPECT_FALSE(PurchaseManager::upgradeUnlocks);
    EXPECT_TRUE(PurchaseManager::CheckIfOwned(SuspensionFrontHeight, 0, 2));
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(SuspensionFrontHeight, 0, 1));
    EXPECT_THAT(SavedGroups()[6], testing::StartsWith("0|True#2|True^"));
}

TEST_F(CartTest, ADamagedRecordOfThePartsBoughtLosesNothingThatCanBeFound) {
    const std::string key = keys::kUpgradeUnlocks.NameFor("ZEre");
    const std::string cipherOfNothing = SimplerAES::Encrypt("");
    // Parses the saved text afresh, so the answer does not come from the manager's memory. Text
    // that fails to parse counts as not owned.
    const auto ownsSaved = [](CartPurchaseType type, int id) {
        const auto saved = UpgradeUnlocks::Parse(SaveManager::LoadUpgradeUnlocks("ZEre"));
        return saved && saved->IsOwned(type, id);
    };
    PurchaseManager::Unlock(TireHeight, 2);
    PurchaseManager::SaveUnlocks();
    const std::string bought = SaveManager::LoadUpgradeUnlocks("ZEre");

    // Too few groups, a key that is no number, and a text that does not decipher.
    for (const std::string& damaged :
         {SimplerAES::Encrypt("1|True,2|True"), SimplerAES::Encrypt(",x|True,,,,,,,,,,,,,"),
          cipherOfNothing.substr(0, 10)}) {
        // Init has to repair both the record in memory and the saved text, so the tire is looked
        // up in both.
        Preferences::SetString(key, damaged);
        PurchaseManager::Init();
        EXPECT_TRUE(PurchaseManager::CheckIfOwned(TireHeight, 2)) << damaged;
        EXPECT_TRUE(ownsSaved(TireHeight, 2)) << damaged;
        EXPECT_FALSE(Preferences::HasKey(key + "Damaged"));
    }
    EXPECT_THAT(Preferences::TakeNotice(),
                testing::Optional(AllOf(HasSubstr("ZEre"), HasSubstr("come back"))));

    // Without the copy the record is not saved over, and a checkout keeps it aside: the truck is
    // not uploaded until the cloud's record has been merged with what was bought meanwhile.
    Preferences::SetString(key, "garbage");
    // While this copy exists, Init would restore the tire from it.
    Preferences::DeleteKey(key + "Kept");
    PurchaseManager::Init();
    EXPECT_FALSE(PurchaseManager::CheckIfOwned(TireHeight, 2));
    EXPECT_EQ(Preferences::GetString(key), "garbage");
    PurchaseManager::SelectUpgrade(RimType, 1, 500);
    MoneyManager::SetCurrentMoney(500);
    cart.Checkout();
    EXPECT_EQ(MoneyManager::CurrentMoney(), 0);
    EXPECT_EQ(Preferences::GetString(key + "Damaged"), "garbage");
    EXPECT_TRUE(TruckConfigurationSaves::IsDamaged("ZEre"));

    TruckConfigurationSaves cloud;
    cloud.upgradeUnlocks = {key, bought};
    // The merge keeps both sides: the tire from the cloud's text and the rim from the checkout
    // since.
    cloud.RestoreDamaged();
    EXPECT_TRUE(ownsSaved(TireHeight, 2) && ownsSaved(RimType, 1));
    EXPECT_FALSE(TruckConfigurationSaves::IsDamaged("ZEre"));
}

}  // namespace
}  // namespace quib
