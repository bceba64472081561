// The money tools and the payout formulas, each on a card.
#include "content/objectives/rewards.h"
#include "content/ui/kit.h"
#include "objectives/money_manager.h"
#include "online/cloud/old_balances.h"
#include "online/update_manager.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/render.h"
#include "platform/text.h"
#include "workshop/objectives/money_tools.h"
#include "workshop/objectives/objective_valuations.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr float kTitleHeight = 40;
constexpr float kLineHeight = 28;

std::string MoneyText(float amount) {
    // Rounds to the nearest whole number, with halves away from zero: 1249.5 becomes 1250.
    return GroupedText(std::llround(amount));
}

/// The calculator's prices as bars, of which the highest is full.
class PriceChart final : public Component {
public:
    std::vector<Handle<UISprite>> bars;
    Handle<UILabel> total;
    float height = 0;  ///< Of a full bar, design units.

    void LateUpdate() override {
        const UpgradeMoneyTest& calculator = *GetComponent<UpgradeMoneyTest>();
        // Until there are prices, the bars and the total stay as they are.
        if (calculator.prices.empty()) return;
        // The floor of 1 keeps the division below valid when all the prices are 0.
        const float highest = std::max(1.0f, std::ranges::max(calculator.prices));
        for (size_t i = 0; i < bars.size(); ++i) {
            // There must be a price for each bar, or `at` throws. AddCalculator takes both counts
            // from the same `steps`.
            bars[i]->size.y = height * calculator.prices.at(i) / highest;
            Node& bar = bars[i]->GetNode();
            // A bar is placed by its middle, so a shorter one is moved down to keep its foot in
            // line. With a full height of 200, a bar of 50 sits at -75 and its foot at -100, like
            // that of a full bar.
            bar.SetLocalPosition({bar.LocalPosition().x, (bars[i]->size.y - height) / 2, 0});
        }
        total->text = MoneyText(calculator.total);
    }
};

/// The trial begins with the pricing that the game ships with.
void AddCalculator(Slot card) {
    kit::Title(card.Row(kTitleHeight), "Powertrain prices", "show_chart");
    const UpdateManager& settings = *UpdateManager::Instance();
    const PowertrainUpgradePricing& pricing = settings.powertrainPricing;
    auto& calculator = card.GetNode().AddComponent<UpgradeMoneyTest>();
    calculator.steps = pricing.steps;
    calculator.startingMoney = pricing.startingMoney;
    calculator.curve = settings.powertrainPricingCurve;
    // Raised again by the sliders after each change, to have the prices worked out anew.
    calculator.calc = true;

    const auto addSlider = [&](const char* name, float& value, float start, float most) {
        // The exact start goes into the calculator first. The slider is then set before anything
        // subscribes, so placing its handle does not write a rounded value back.
        value = start;
        UISlider& slider = kit::SliderRow(card.Row(36), name, name);
        slider.SetValue(start / most);
        // `most` is copied because it ends with this call; the others refer to the calculator and
        // the slider, which stay with the card.
        slider.onChange.Subscribe([&calculator, &slider, &value, most] {
            value = slider.Value() * most;
            calculator.calc = true;
        });
    };
    // The range of three times the shipped value puts the handle at one third.
    addSlider("Multiplier", calculator.multiplier, pricing.multiplier, 3 * pricing.multiplier);
    // The extra 5000 leaves room to move even if the shipped addition is 0. With 1000 the range is
    // 6000 and the handle starts at one sixth.
    addSlider("Addition", calculator.addition, pricing.addition, 5000 + pricing.addition);

    auto& chart = card.GetNode().AddComponent<PriceChart>();
    chart.total = kit::ValueRow(card.BottomRow(kLineHeight), "Total", "All levels");
    // Read after the title, the sliders and the total have taken their rows, so that a full bar
    // fits into what is left.
    chart.height = card.Size().y;
    for (const Slot& cell : card.Group("Chart").Cells(pricing.steps, 1, 3))
        chart.bars.emplace_back(kit::Box(cell, "Bar", GetTheme().accent, 2));
}

ObjectiveValuations TrialValuations() {
    // `levelNumber` is left at its default, which the payouts use until the World slider is moved.
    return {.levelMultipliers = {1, 1.5f, 2, 3},
            .timedBase = 1000,
            .timedDifficultyMultipliers = {1, 1.5f, 2, 3, 5},
            .timedPlacingMultipliers = {0.25f, 0.5f, 0.75f, 1},
            .timedLapMultiplier = 0.9f,
            .timedUseLevelMultiplier = 3,
            .challengeBase = 100,
            .challengeDifficultyMultipliers = {1, 1.5f, 2, 3, 5},
            .challengeFinishMultiplier = 5,
            .challengeUseLevelMultiplier = 3,
            .collectableBase = 250,
            .collectableUseLevelMultiplier = 2,
            .secretBase = 2000,
            .secretUseLevelMultiplier = 1.5f,
            .timeDrivenBase = 50};
}

void AddPayouts(Slot card) {
    using Record = const ObjectiveValuations&;
    constexpr auto kHard = ObjectiveDifficulty::Hard;
    // The lambdas capture nothing, so they become plain function pointers: the table can be
    // constexpr, and each subscription below can keep a copy of its own entry.
    constexpr std::pair<const char*, float (*)(Record)> kPayouts[] = {
        {"Hard race, 3 laps, gold",
         [](Record record) { return record.CalcTimedPayout(3, kHard, ObjectivePlacing::Gold); }},
        {"Hard, 10 gates", [](Record record) { return record.CalcChallengePayout(kHard, 10); }},
        {"Coin", [](Record record) { return record.CalcCollectablePayout(); }},
        {"Goat", [](Record record) { return record.CalcSecretPayout(); }},
        {"Time driven", [](Record record) { return record.CalcTimeDrivenPayout(); }},
    };
    kit::Title(card.Row(kTitleHeight), "Trial payouts", "emoji_events");
    const ObjectiveValuations trial = TrialValuations();
    UISlider& world = kit::SliderRow(card.Row(36), "World", "World");
    // One stop for each level multiplier, here 4.
    world.steps = static_cast<int>(trial.levelMultipliers.size());
    for (const auto& [caption, payout] : kPayouts) {
        UILabel& value =
            kit::ValueRow(card.Row(kLineHeight), "Payout", caption, MoneyText(payout(trial)));
        // `trial` is copied into each handler because the local ends with this function.
        world.onChange.Subscribe([&world, &value, payout, trial] {
            ObjectiveValuations record = trial;
            // The slider runs from 0 to 1, so its four stops give levels 0 to 3. Rounding is
            // needed because a stop such as 2/3 times 3 may fall just short of 2.
            record.levelNumber = RoundToInt(world.Value() * (world.steps - 1));
            value.text = MoneyText(payout(record));
        });
    }
}

void AddOldBalances(Slot card) {
    // The workshop's own data folder never saw an older version, so it is given samples.
    const std::string storeKey = std::string(kOldStorePrefix) + kOldMoneyKey;
    // The samples are written only where a key is absent, so balances that are already stored stay
    // as they are. This one is encrypted text, while the store's copy, under the prefixed key, is
    // a plain number.
    if (!Preferences::HasKey(kOldMoneyKey))
        Preferences::SetString(kOldMoneyKey, SimplerAES::Encrypt("48250"));
    if (!Preferences::HasKey(storeKey)) Preferences::SetInt(storeKey, 1200);

    kit::Title(card.Row(kTitleHeight), "Old balances", "history");
    auto& viewer = card.GetNode().AddComponent<TestingCurrencySavesForIos>();
    viewer.regularString = kit::ValueRow(card.Row(kLineHeight), "RegularString", "Stored");
    viewer.regularAmount = kit::ValueRow(card.Row(kLineHeight), "RegularAmount", "Deciphered");
    viewer.storeAmount = kit::ValueRow(card.Row(kLineHeight), "StoreAmount", "Store, as a number");
    viewer.storeString = kit::ValueRow(card.Row(kLineHeight), "StoreString", "Store, as text");
}

void AddVideoReward(Slot card) {
    kit::Title(card.Row(kTitleHeight), "Video reward", "ondemand_video");
    card.GetNode().AddComponent<VideoAdImplementation>();
    // The label is filled here as well as in the handler, since the event tells only of later
    // changes.
    UILabel& balance = kit::ValueRow(card.Row(kLineHeight), "Balance", "Balance",
                                     GroupedText(MoneyManager::CurrentMoney()));
    MoneyManager::onChanged.Subscribe(
        &balance, [&balance] { balance.text = GroupedText(MoneyManager::CurrentMoney()); });
    // Calls the same ending directly, so the reward can be tried even where no video is ready.
    kit::Button(card.BottomRow(), "End", "Pretend that one ended", kit::Look::Primary)
        .onClick.Subscribe(VideoAdImplementation::AdEnded);
    UIButton& play = kit::Button(card.BottomRow(), "Play", "Play a video");
    play.onClick.Subscribe(VideoAdImplementation::PlayAd);
    // Asked once, while the card is built; the button does not follow later changes.
    play.SetEnabled(VideoAdImplementation::IsAdReady() != VideoAdImplementation::AdPlatform::None);
}

void BuildMoneyTools(Node& scene) {
    auto& camera = scene.AddChild("Camera").AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color::Hex(0x6f93b4);
    // This must come before the cards, because AddCalculator dereferences the instance. Services
    // that already exist are kept.
    if (!UpdateManager::Instance()) AddRewardServices(scene);

    const std::vector<Slot> cells =
        kit::Dock(kit::Screen(scene, "UI"), "Dock", kit::kMiddle, {920, 680}).Cells(2, 2);
    // The cards take the cells in order without a check, so the grid needs at least as many cells
    // as there are functions in this list: 2 by 2 for four.
    for (auto cell = cells.begin();
         const auto add : {AddCalculator, AddPayouts, AddOldBalances, AddVideoReward})
        add(kit::Card(*cell++, "Card"));
}

const WorkshopScene kScene("money", "Powertrain prices, payouts, old balances and the video reward",
                           BuildMoneyTools);

}  // namespace
}  // namespace quib
