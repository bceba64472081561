// The whole game, standing in its garage and worked by taps.
#include <random>

#include "content/content.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "garage/cart/purchase_manager.h"
#include "garage/cart/shopping_cart_gui.h"
#include "garage/flexy_ramps.h"
#include "garage/garage_bays.h"
#include "garage/garage_drag_camera.h"
#include "garage/paint/color_hsv.h"
#include "garage/paint/color_picker.h"
#include "garage/paint/color_selection_gui.h"
#include "garage/screens/parts_category_gui.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "garage/screens/suspension_selection_gui.h"
#include "garage/screens/tire_size_gui.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/money_manager.h"
#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/settings.h"
#include "platform/render/texture.h"
#include "platform/text.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/main_menu_items.h"
#include "shell/menu/ui_on_screen_control_transitions.h"
#include "shell/menu/ui_on_screen_controls.h"
#include "shell/screen_fade.h"
#include "shell/tutorial_gui.h"
#include "support/fingers.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

using enum CartPurchaseType;
using testing::SizeIs;

// Each name serves twice: as the tab to tap, and as the panel's name under "Panels/".
constexpr const char* kShopTabs[] = {"Trucks",     "Parts", "Paint",
                                     "Suspension", "Tires", "Powertrain"};

// Starts the game from its first scene for each test and offers helpers that tap, slide and wait
// as a player would. The screens are reached through their singletons, so a helper may be used
// only once SetUp has seen the menu come up.
class GarageTest : public FingerTest {
protected:
    void SetUp() override {
        // The save has to be prepared before the first scene opens, since the game starts from it.
        // It makes ZEre the truck that the tests begin with.
        SaveManager::SetFirstPlay(0);
        SaveManager::UnlockTruck("ZEre");
        RegisterContent();
        OpenFirstScene();
        // Waits for the drive button to be reachable and not merely present, since something may
        // still lie over the menu while the game loads.
        ASSERT_TRUE(RunUntil(
            [] {
                return MainMenuButtons::Instance() &&
                       IsReachable(*MainMenuButtons::Instance()->drive);
            },
            120));
        RunSeconds(2);
    }

    static TruckMainSlave& Truck() { return *TruckMainMaster::SelectedTruck(); }
    static TruckSelectionGUI& Trucks() { return *TruckSelectionGUI::Instance(); }
    static bool IsReachable(const Component& widget) {
        // Asks what the pointer would hit at the widget's place. A widget that is covered by
        // another gives that other node and so does not count.
        return UIPointer::NodeAt(At(widget)).Get() == &widget.GetNode();
    }
    static const MainMenuItem& Tab(const std::string& name) {
        // The search result is dereferenced at once, so the name has to be that of an existing
        // tab.
        return **std::ranges::find(MainMenuItems::Instance()->items, name,
                                   [](const auto& tab) { return tab->GetNode().name; });
    }

    void Open(const std::string& tab) {
        Tap(Tab(tab));
        RunSeconds(0.5f);
    }
    /// Taps a slider this far along it.
    void Slide(const Component& slider, float value) {
        const Rect area = slider.GetComponent<UIRect>()->ScreenRect();
        // The value is applied to both axes, so the point runs along the diagonal and the same
        // code serves upright and level sliders. On an area of 200 by 20, 0.3 gives 60 across and
        // 6 up from its minimum corner.
        const Vector2 point = area.Min() + area.Size() * value;
        Hold(point);
        Lift(point);
    }
    // Takes a pointer to member, so one helper serves checkout and cancel. It gives the cart time
    // to settle before the tap, and afterwards waits until a truck is loaded, so that callers can
    // read the truck straight away.
    void TapInCart(Handle<UIButton> ShoppingCartGUI::* button) {
        RunSeconds(0.5f);
        Tap(*(*ShoppingCartGUI::Instance().*button));
        FinishLoading();
    }
    void FinishLoading() {
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(RunUntil([] { return Trucks().isTruckLoaded; }));
    }

    /// Each name is looked for anywhere under the one before.
    static Node& Find(std::initializer_list<const char*> names) {
        Handle<Node> node = Scenes::FindNode("UI");
        for (const char* name : names) node = node->FindDeep(name);
        return *node;
    }
    void Step(const char* setting) {
        // Each setting has a "Next" button that moves to its next choice, so repeated calls go
        // round the choices.
        Tap(*Find({"ControlsBlock", setting, "Next"}).GetComponent<UIButton>());
        RunFrames(2);
    }
    void GoDriving() {
        // Calls the mode change directly, so it does not depend on what covers the button. The
        // seconds after it let the change finish.
        MainMenuButtons::Instance()->Drive();
        RunSeconds(3);
    }
    void GoBack() {
        MainMenuButtons::Instance()->MainMenu();
        RunSeconds(3);
    }

    // This is the game's one shared cart and not a copy, so changes made through it are seen by
    // the screens.
    ShoppingCart& cart = PurchaseManager::shoppingCart;
};

TEST_F(GarageTest, OverlappingLoadsLeaveOneTruckAndNothingToPayFor) {
    const std::vector<std::string>& names = TruckAndLevelManager::Instance()->truckList;
    Open("Tires");
    Tap(*TireSizeGUI::Instance()->tireType.next);
    ASSERT_GT(cart.TotalCost(), 0);
    Trucks().LoadTruck();
    // Loading a truck afresh drops what was tried on it, so the unpaid tire no longer counts.
    EXPECT_EQ(cart.TotalCost(), 0);

    // A further request in each phase of a load. Seven steps to the left wrap around.
    for (const int frames : {0, 1, 2, 3, 4, 5, 20}) {
        RunFrames(frames);
        Trucks().Left();
    }
    FinishLoading();
    EXPECT_THAT(Scenes::FindAll<TruckMainSlave>(Search::All), SizeIs(1));
    // Seven steps to the left of index 0 give -7, and 7 * size is added first because the type is
    // unsigned. With 5 names that is 28 % 5 = 3.
    EXPECT_EQ(Truck().GetNode().name, names[(7 * names.size() - 7) % names.size()]);
    EXPECT_FALSE(Trucks().isSelectedTruckUnlocked);
    // The truck that was landed on is not owned, so browsing to it must leave the saved choice
    // alone.
    EXPECT_EQ(SaveManager::GetCurrentTruck(), "ZEre");
}

TEST_F(GarageTest, ANewTruckLandsBeforeTheScreenIsUncovered) {
    const UISprite& cover = *ScreenFade::Instance()->fader;
    Trucks().Right();
    // The order of the two waits matters: before the fade begins the cover may already be below
    // 0.8, so it must first be seen fully closed.
    ASSERT_TRUE(RunUntil([&] { return cover.alpha == 1; }));
    ASSERT_TRUE(RunUntil([&] { return cover.alpha < 0.8f; }));
    const float height = Truck().GetNode().Position().y;
    RunSeconds(3);
    // The height was taken while the cover was still mostly closed. A truck still falling at that
    // moment would end up lower than the tolerance allows.
    EXPECT_NEAR(Truck().GetNode().Position().y, height, 0.25f);
    EXPECT_TRUE(Truck().bodyParts->Child(0).GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(GarageTest, ACartOneAboveTheBalanceIsShownInRedAndNotBought) {
    const UILabel& total = *ShoppingCartGUI::Instance()->totalCost;
    // The tire costs 500, so the balance is one short. The later AddMoney(1) makes the two equal,
    // which is enough to buy and leaves 0.
    MoneyManager::SetCurrentMoney(499);
    Open("Tires");
    Tap(*TireSizeGUI::Instance()->tireType.next);
    RunSeconds(0.5f);
    Tap(*ShoppingCartGUI::Instance()->checkoutButton);
    RunSeconds(1);
    EXPECT_EQ(total.text, "- 500");
    EXPECT_EQ(total.color, (Color{1, 0, 0}));

    MoneyManager::AddMoney(1);
    // No frame runs after AddMoney, so the colour has to be updated within that call.
    EXPECT_EQ(total.color, kWhite);
    TapInCart(&ShoppingCartGUI::checkoutButton);
    EXPECT_EQ(MoneyManager::CurrentMoney(), 0);
    EXPECT_EQ(total.text, "- 0");
}

TEST_F(GarageTest, APlusLandsOnItsGroupAndAnEmptyListStopsThreeCellsShort) {
    const ShoppingCartGUI& till = *ShoppingCartGUI::Instance();
    const UIOnScreenControlTransitions& list = *till.transitions;
    const float cells = till.grid->cellSize.y * 3;
    Open("Tires");
    Tap(*TireSizeGUI::Instance()->tireType.next);
    // Short enough to read the sum and the list's target before the plus has arrived at its group.
    RunSeconds(0.2f);
    EXPECT_EQ(till.animatedAddMoney->text, "+ 500");
    EXPECT_EQ(list.show->to.y, list.endingPosition);
    RunSeconds(1.5f);
    const Node& tires =
        till.categories[static_cast<int>(PurchaseCategory::Tires)].button->GetNode();
    EXPECT_LT(glm::distance(till.animatedAddMoney->GetNode().Position(), tires.Position()), 0.01f);

    TapInCart(&ShoppingCartGUI::cancelButton);
    EXPECT_EQ(cart.TotalCost(), 0);
    // The empty list stops three grid cells away from its full position. Hiding has to begin at
    // that same height, or the list would jump as it leaves.
    EXPECT_FLOAT_EQ(list.show->to.y, list.endingPosition + cells);
    EXPECT_FLOAT_EQ(list.hide->from.y, list.endingPosition + cells);
    EXPECT_FALSE(till.isCartCostShown);
}

TEST_F(GarageTest, TheTuningOfATypeThatIsOnlyTriedIsNeverSaved) {
    SuspensionSelectionGUI& screen = *SuspensionSelectionGUI::Instance();
    Open("Suspension");
    Slide(*screen.controls.spring.slider, 0.99f);
    Tap(*screen.controls.type.next);
    // The type just tried shows 55%, yet once bought it is saved as 0.5, so the label and the
    // stored value are on different scales.
    EXPECT_EQ(screen.controls.spring.label->text, "55%");
    Slide(*screen.controls.damp.slider, 0.01f);
    Tap(*FlexyRamps::Instance()->button);
    Tap(*screen.rear);
    // The rear still has its owned type, so this setting is kept even though the front's type is
    // cancelled afterwards.
    Slide(*screen.controls.spring.slider, 0.01f);
    Tap(*screen.front);
    TapInCart(&ShoppingCartGUI::cancelButton);

    // The order is front spring, rear spring, front damp, rear damp. The springs set on owned
    // types were saved as 1 and 0, while the damping set on the tried type is gone and reads 0.5.
    EXPECT_EQ(TruckMainMaster::GetSuspensionTuning(Truck()), "1,0,0.5,0.5");
    EXPECT_EQ(screen.controls.spring.label->text, "100%") << "the front is the axle shown";

    Tap(*screen.controls.type.next);
    TapInCart(&ShoppingCartGUI::checkoutButton);
    // Buying the type replaces the front spring's 1 with the new type's 0.5. The rear's 0 is
    // untouched.
    EXPECT_EQ(TruckMainMaster::GetSuspensionTuning(Truck()), "0.5,0,0.5,0.5");
}

TEST_F(GarageTest, ChoosingAPaintSlotChangesNothingAndTheNextHueKeepsItsShade) {
    ColorSelectionGUI& shop = *ColorSelectionGUI::Instance();
    // Gives the second slot a muted, dark colour, so that a hue change which reset saturation or
    // brightness would show. The menu is then set up again to take it over.
    Truck().ChangeColor(ColorType::Metal, ColorHSV(200, 0.6f, 0.3f).ToColor());
    shop.SetupMenuColors();
    Open("Paint");
    Slide(*shop.grayscalePicker, 0.9f);
    const TruckMainSlave::Colors before = Truck().colors;

    Tap(*shop.colorbuttons[1]);
    EXPECT_EQ(Truck().colors, before);
    // The first slot's repaint costs 1000. Selecting the second slot adds nothing until its colour
    // changes, which brings another 500.
    EXPECT_EQ(cart.TotalCost(), 1000);

    Slide(*shop.colorPicker, 0.3f);
    const ColorHSV metal(Truck().colors[1]);
    // Only the hue comes from the tapped place, with a wide tolerance for where the tap falls.
    // Saturation and brightness have to stay those of the old paint.
    EXPECT_NEAR(metal.h, 120, 8);
    EXPECT_NEAR(metal.s, 0.6f, 0.01f);
    EXPECT_NEAR(metal.v, 0.3f, 0.01f);
    EXPECT_EQ(cart.TotalCost(), 1500);

    Slide(*shop.colorPicker, 0.97f);
    Slide(*shop.grayscalePicker, 0.995f);
    EXPECT_EQ(Truck().colors[1], kWhite);
}

TEST_F(GarageTest, TheGreyBandPaintsGreyAndAPaintThatNoStripHoldsLeavesItsSlider) {
    ColorSelectionGUI& shop = *ColorSelectionGUI::Instance();
    Open("Paint");
    // Both hues without a colour compose a grey: a grey's own, and the band's, which is drawn as
    // the colour of no hue at full saturation and reads back as 359.
    const Color band = ColorHSV(ColorHSV::kNoHue, 1, 1).ToColor();
    ASSERT_EQ(ColorHSV(band).h, 359);
    for (const auto& [hue, shade] : {std::pair(kWhite.Scaled(0.5f), 0.3f), {band, 0.4f}}) {
        // Sets the hue directly, so that the shade slider composes its paint from exactly this
        // colour.
        shop.colorPicker->color = hue;
        Slide(*shop.grayscalePicker, shade);
        // Saturation must be exactly 0, since a trace of hue read back from the band would tint
        // the paint.
        EXPECT_EQ(ColorHSV(Truck().colors[0]).s, 0) << shade;
    }

    const ColorPicker& strip = *shop.colorPicker;
    const Image& picture = strip.uiTexture->texture->GetImage();
    const auto place = [&] { return strip.GetComponent<UISlider>()->Value(); };
    const Color held = picture.At(picture.width / 2, picture.height / 3);
    shop.colorPicker->SetColorPos(held);
    const int row = RoundToInt(place() * picture.height);
    // Several rows of the picture can hold the same hue, so the slider may stop at an earlier row
    // than the one sampled, provided that the hue there is equal.
    EXPECT_LE(row, picture.height / 3);
    EXPECT_EQ(ColorHSV(picture.At(picture.width / 2, row)).h, ColorHSV(held).h);
    const float before = place();
    // A hue 0.01 degrees off is not in the picture, so there is no place to move to and the slider
    // stays where it is.
    shop.colorPicker->SetColorPos(ColorHSV(ColorHSV(held).h + 0.01f, 1, 1).ToColor());
    EXPECT_EQ(place(), before);

    // The buttons take the truck's colours a frame after they have been loaded.
    const Color paint = ColorHSV(30, 1, 1).ToColor();
    Truck().ChangeColor(ColorType::Tube, paint);
    shop.SetupMenuColors();
    EXPECT_NE(shop.colorbuttons[2]->color, paint);
    RunFrames();
    EXPECT_EQ(shop.colorbuttons[2]->color, paint);
}

TEST_F(GarageTest, APowertrainLadderGoesNoFurtherThanItsEnds) {
    PowertrainSelectorGUI& screen = *PowertrainSelectorGUI::Instance();
    const PowertrainSelectorGUI::Ladder& power = screen.power;
    // A reference into the master's options, so assigning to it sets the truck's level without a
    // tap. SetLabels must follow for the screen to show it.
    int& level = TruckMainMaster::Instance()->currentPowertrainOption.power;
    Open("Powertrain");
    const auto ticks = [&] {
        // The bar keeps its ticks as children and switches them on or off, so the active ones are
        // counted and not the children.
        return std::ranges::count_if(power.bar->Children(),
                                     [](const Handle<Node>& tick) { return tick->IsActive(); });
    };
    // Pairs each end of the ladder with the arrow that would lead past it: previous at 1, next at
    // the top level.
    for (const auto& [start, arrow] :
         {std::pair(1, power.arrows.previous), {kPowertrainLevels, power.arrows.next}}) {
        level = start;
        screen.SetLabels();
        Tap(*arrow);
        RunSeconds(0.5f);
        EXPECT_EQ(level, start);
        EXPECT_EQ(power.arrows.label->text, fmt::format("{}/30", start));
        EXPECT_EQ(ticks(), start);
        EXPECT_EQ(cart.TotalCost(), 0) << start;
    }
    // A level in the middle shows that the label and the ticks follow the number and are not
    // merely right at the ends.
    level = 7;
    screen.SetLabels();
    EXPECT_EQ(power.arrows.label->text, "7/30");
    EXPECT_EQ(ticks(), 7);
}

TEST_F(GarageTest, ThePartsScreenSkipsWhatACatalogueLacks) {
    PartsCategoryGUI& screen = *PartsCategoryGUI::Instance();
    PartsCatalogue& catalogue = TruckMainMaster::Instance()->categories;
    const auto shown = [&] { return screen.elements[screen.categoryIndex]->GetNode().name; };
    Open("Parts");
    // Edits the master's own catalogue, while the screen still has an element for the categories
    // removed. Init makes the screen choose again from what is left.
    std::erase_if(catalogue, [](const auto& entry) {
        return entry.first != "Hood" && entry.first != "Mirror";
    });
    screen.Init();
    EXPECT_EQ(shown(), "Hood");
    // Going back from Hood has to pass over the elements without parts, and ends at Mirror.
    Tap(*screen.categoryArrows.previous);
    EXPECT_EQ(shown(), "Mirror");

    // With nothing left to choose, both arrows must do no harm and put nothing in the cart.
    catalogue.clear();
    screen.Init();
    Tap(*screen.categoryArrows.next);
    Tap(*screen.partArrows.next);
    EXPECT_TRUE(cart.Items().empty());
}

TEST_F(GarageTest, TheRampsRestAfterGoingUpAndComeBackAfterADrive) {
    const FlexyRamps& flex = *FlexyRamps::Instance();
    Open("Suspension");
    Tap(*flex.button);
    // The second tap comes while the first movement is still under way. The ramps must stay active
    // after coming to rest.
    Tap(*flex.button);
    RunSeconds(3);
    EXPECT_TRUE(flex.ramps->IsActive());

    // Driving puts the ramps away altogether, and the return to the menu has to bring them back
    // without a tap on their button.
    MainMenuButtons::Instance()->Drive();
    RunSeconds(3);
    EXPECT_FALSE(flex.ramps->IsActive());
    MainMenuButtons::Instance()->MainMenu();
    RunSeconds(3);
    EXPECT_TRUE(flex.ramps->IsActive());
}

TEST_F(GarageTest, EveryGarageEntryPutsAwayTheOtherTabsPanelsThoughHomeIsStillOpen) {
    const auto panelOf = [](const std::string& tab) -> UIOnScreenControlTransitions& {
        return *Tab(tab).GetComponent<UIOnScreenControls>()->onScreenControls;
    };
    ASSERT_TRUE(Tab("Home").isOpen);
    // Shows the panel without opening its tab, so Home still counts as open. Entering the garage
    // must then hide Paint, even though Home has no need to be opened again.
    panelOf("Paint").Show();
    RunSeconds(0.5f);
    MainMenuButtons::Instance()->MainMenu();
    RunSeconds(1);
    EXPECT_TRUE(panelOf("Paint").isHidden);
    EXPECT_FALSE(panelOf("Home").isHidden);
}

// A lost connection sends the player back at once, however far the drive has come.
TEST_F(GarageTest, ABackToTheGarageAsTheDriveEndsKeepsTheMenu) {
    MainMenuButtons& modes = *MainMenuButtons::Instance();
    // The return is asked for 0, 1 and 2 frames after the menu flag clears, while the drive may
    // still be finishing. Anything that it does late must not switch the menu off again.
    for (const int frames : {0, 1, 2}) {
        modes.Drive();
        ASSERT_TRUE(RunUntil([&] { return !modes.isInMainMenu; }, 3));
        RunFrames(frames);
        modes.MainMenu();
        RunSeconds(3);
        EXPECT_TRUE(modes.panel->GetNode().IsActive()) << frames;
        EXPECT_TRUE(modes.drive->GetNode().IsActive()) << frames;
        EXPECT_FALSE(modes.gameplayUI->IsActive()) << frames;
        // Any constraint will do here: a body left free would show that the drive's release came
        // after the garage had taken hold.
        EXPECT_NE(Truck().body->Constraints(), Freeze::None) << frames << ": held in the garage";
    }
}

TEST_F(GarageTest, NoPartOnShowTakesTheGaragesShadows) {
    const PartsCategoryGUI& screen = *PartsCategoryGUI::Instance();
    Open("Parts");
    for (size_t category = 0; category < screen.elements.size(); ++category) {
        for (int part = 0; part < 4; ++part) {
            Tap(*screen.partArrows.next);
            // Checked after each part and not once at the end, since a later part could put the
            // distance right again.
            ASSERT_EQ(qualitySettings.shadowDistance, 30) << category << " " << part;
        }
        Tap(*screen.categoryArrows.next);
    }
}

TEST_F(GarageTest, TheTruckKeepsItsShadowAfterADriveInTheCab) {
    MainMenuButtons& modes = *MainMenuButtons::Instance();
    modes.Drive();
    RunSeconds(3);
    // The cab camera brings a shadow distance of its own. It must not carry over into the garage,
    // yet has to return with the camera on the next drive.
    Truck().truckCameras->SetCamera("Cab");
    const float inCab = qualitySettings.shadowDistance;
    modes.MainMenu();
    RunSeconds(3);
    EXPECT_GT(qualitySettings.shadowDistance, 10);
    modes.Drive();
    RunSeconds(3);
    EXPECT_EQ(qualitySettings.shadowDistance, inCab);
}

TEST_F(GarageTest, TheWheelAndSliderHintsFollowTheChosenControlsAndGoOnceUsed) {
    const TutorialGUI& hints = *TutorialGUI::Instance();
    const Node& wheelHint = *hints.wheelTutorial;
    const Node& sliderHint = *hints.throttleTutorial;
    Open("Settings");
    EXPECT_TRUE(wheelHint.IsActive());
    EXPECT_FALSE(sliderHint.IsActive());
    // Throttle has two choices, so the first step brings the slider and its hint and the second
    // takes both away.
    for (const bool isSlider : {true, false}) {
        Step("Throttle");
        EXPECT_EQ(sliderHint.IsActive(), isSlider);
    }

    GoDriving();
    const Vector2 wheel = ScreenPointOf(Find({"SteeringWheel"}));
    Hold(wheel);
    // Moving the finger 80 pixels while it is down turns the wheel, and that use is what dismisses
    // the hint.
    Hold(wheel + Vector2(80, 0));
    Lift(wheel + Vector2(80, 0));
    EXPECT_FALSE(wheelHint.IsActive());
    EXPECT_FALSE(hints.WheelTutorialIsNeeded());
    // Driving off has followed the drive button's hint, and that is saved with it.
    EXPECT_EQ(SaveManager::LoadTutorialStates(), "True,False,True,False,True,True,True");

    // Wheel steering brings its hint back however often it was dismissed; the others hide it.
    GoBack();
    Open("Settings");
    // Steering has three choices and starts at the wheel, so the third step comes back to it.
    for (const bool isWheel : {false, false, true}) {
        Step("Steering");
        EXPECT_EQ(wheelHint.IsActive(), isWheel);
    }
}

TEST_F(GarageTest, TheHomeAndTrucksTabsDismissTheirHintsAndOnlyTravelKeepsItsCamera) {
    const MainMenuButtons& modes = *MainMenuButtons::Instance();
    const MenuCameras& rig = *MenuCameras::Instance();
    const Node& travelCamera = *TravelLevelSelection::Instance()->travelCamera;
    Open("Travel");
    EXPECT_TRUE(travelCamera.IsActive());
    EXPECT_EQ(rig.currentCameraName, "Travel");

    // A tab that a full cart keeps shut changes nothing but the travel camera.
    cart.AddItemsToCart({{PartsMirror, 1, 500}});
    Tap(Tab("Trucks"));
    RunFrames();
    EXPECT_FALSE(travelCamera.IsActive());
    EXPECT_TRUE(modes.truckTutorialIsNeeded);
    EXPECT_TRUE(modes.truckTutorial->IsActive());
    EXPECT_EQ(rig.currentCameraName, "Travel");
    // The tabs open again only once the cart is empty, so this has to come before the next Open.
    cart.Empty();
    RunSeconds(0.5f);

    Open("Home");
    EXPECT_FALSE(modes.homeTutorialIsNeeded);
    EXPECT_EQ(rig.currentCameraName, "Home");
    Open("Trucks");
    EXPECT_FALSE(modes.truckTutorial->IsActive());
    // Visiting the two tabs has cleared the flags of their hints, and the others still read True.
    EXPECT_EQ(SaveManager::LoadTutorialStates(), "True,True,True,True,False,False,True");
    Open("Travel");
    EXPECT_TRUE(travelCamera.IsActive());
}

TEST_F(GarageTest, TheStatisticsShowEachTrucksFiguresAndTheLatestDrive) {
    const std::string truck = Truck().GetNode().name;
    // The time is given in seconds: 5400 / 3600 is the 1.5hrs shown below.
    StatisticsManager::AddToTruckTimePlayed(truck, 5400);
    StatisticsManager::AddToTruckMoneySpent(truck, 12345);
    StatisticsManager::AddToTruckDistanceTraveled(truck, 2414.1f);  // 1.5 miles, the default unit.
    Open("Settings");
    Tap(*Find({"Blocks", "Statistics"}).GetComponent<UIButton>());
    RunSeconds(1.5f);

    const auto figures = [](const std::string& row) {
        const Node& cells = *Find({"StatisticsBlock"}).Find(row);
        return std::array{cells.Find("Miles")->GetComponent<UILabel>()->text,
                          cells.Find("MoneySpent")->GetComponent<UILabel>()->text,
                          cells.Find("TimePlayed")->GetComponent<UILabel>()->text};
    };
    using Figures = std::array<std::string, 3>;
    EXPECT_EQ(figures(truck), (Figures{"1.5", "12,345", "1.5hrs"}));
    // One truck alone has been given figures, so the sums over the trucks must equal its own.
    EXPECT_EQ(figures("Overall"), figures(truck));
    const std::string& other = TruckAndLevelManager::Instance()->truckList.back();
    // The check for zeros means something only if the last truck is not the one that was given
    // figures.
    ASSERT_NE(other, truck);
    EXPECT_EQ(figures(other), (Figures{"0.0", "0", "0.0hrs"}));
}

/// Taps whatever of the shop can be reached, and keeps the books by what the screen says.
// The row of parked trucks may be drawn coarser than the rest, so that the garage is no slower than
// driving; but not the one that the bay camera has been dragged to.
TEST_F(GarageTest, OnlyTheParkedTruckLookedAtIsDrawnAtItsFinest) {
    Open("Home");
    const GarageBays& row = *Scenes::FindAll<GarageBays>().at(0);
    const auto coarsenessInBay = [&](size_t bay) {
        const auto renderers = row.bays.at(bay)->GetComponentsInChildren<MeshRenderer>();
        // A bay without a truck gives 0, which fails each of the checks below, so an empty row
        // cannot pass unnoticed. 1 is the finest.
        return renderers.empty() ? 0 : renderers.front()->coarseness;
    };
    ASSERT_GT(coarsenessInBay(0), 1) << "from the pad, the view is on the player's truck";
    EXPECT_GT(coarsenessInBay(1), 1);

    std::vector<Handle<GarageDragCamera>> drags = Scenes::FindAll<GarageDragCamera>();
    // The scene holds drag cameras that are switched off as well. Only the one in use can take the
    // finger.
    std::erase_if(drags, [](const auto& drag) { return !drag->IsActiveAndEnabled(); });
    ASSERT_THAT(drags, SizeIs(1));
    Drag(At(*drags[0]), {450, 0});
    RunSeconds(1);
    EXPECT_EQ(coarsenessInBay(0), 1);
    EXPECT_GT(coarsenessInBay(1), 1);
}

// Adds what a random run needs: the controls that a finger could hit now, the saved data that must
// not change without payment, and a check that whatever the truck wears is either owned or in the
// cart.
class RandomShopperTest : public GarageTest {
protected:
    using Saves = std::map<std::string, std::string>;

    static std::vector<Handle<UIRect>> ReachableControls() {
        Node& menu = MainMenuButtons::Instance()->panel->GetNode();
        std::vector<Handle<UIRect>> found;
        const auto collect = [&](Node& part) {
            for (const Handle<UIRect>& rect : part.GetComponentsInChildren<UIRect>()) {
                const bool isControl =
                    rect->GetComponent<UIButton>() || rect->GetComponent<UISlider>();
                // Panels that are closed or covered are still found by the search, so each control
                // is also tested for being active and on top.
                if (isControl && rect->GetNode().IsActiveInHierarchy() && IsReachable(*rect))
                    found.push_back(rect);
            }
        };
        for (const std::string tab : kShopTabs) collect(*menu.Find("Panels/" + tab));
        collect(*menu.FindDeep("Drawer"));
        return found;
    }

    /// What costs money to change. A truck's parts are first saved when it is first shown.
    static Saves PaidSaves() {
        Saves saves;
        for (const TruckKey& key :
             {keys::kColors, keys::kParts, keys::kWheels, keys::kPowertrain, keys::kSuspension}) {
            // Reads the entries of the truck now shown, so two results can be compared only while
            // the truck is the same.
            saves[key.suffix] = key.Find(Truck().GetNode().name);
        }
        return saves;
    }

    static int Amount(const UILabel& label) {
        // Undoes the screen's number format: "- 12,345" becomes 12345. A text that is still no
        // number after that has no value to take.
        return ParseInt(ReplaceAll(ReplaceAll(label.text, ",", ""), "- ", "")).value();
    }

    void ExpectAllWornIsOwnedOrCharged() const {
        const auto expect = [&](CartPurchaseType type, int id) {
            EXPECT_TRUE(PurchaseManager::CheckIfOwned(type, id) || cart.Holds(type, id))
                << "kind " << static_cast<int>(type) << ", id " << id;
        };
        const CurrentPowertrainOption& levels =
            TruckMainMaster::Instance()->currentPowertrainOption;
        // A level is bought step by step, with ids from 0: level 3 needs 0, 1 and 2, and each must
        // be owned or charged for.
        for (int key = 0; key < levels.power; ++key) expect(Power, key);
        for (int key = 0; key < levels.brakes; ++key) expect(Brakes, key);
        expect(TireType, Truck().wheelOption.tireIndex);
        expect(TireHeight, Truck().wheelOption.heightIndex);
        expect(RimHeight, Truck().wheelOption.wheelSizeIndex);
        expect(SuspensionFrontType, Truck().suspensionOption.frontSuspTypeIndex);
        expect(SuspensionRearType, Truck().suspensionOption.rearSuspTypeIndex);
    }
};

TEST_F(RandomShopperTest, PaysForExactlyWhatHeKeeps) {
    const ShoppingCartGUI& till = *ShoppingCartGUI::Instance();
    // The fixed seed repeats the same numbers in each run. They are cut down with % because the
    // standard distributions may differ between libraries.
    std::mt19937 random(7);
    int balance = 90000;
    int checkouts = 0;
    MoneyManager::SetCurrentMoney(balance);

    // Stops at the first failure, since the books would be wrong from then on and later taps would
    // only repeat it.
    for (int tap = 0; tap < 400 && !HasFailure(); ++tap) {
        const std::vector<Handle<UIRect>> controls = ReachableControls();
        // With nothing to reach, or about one time in five, the shopper turns to a random tab.
        // Otherwise the run could stay in one panel.
        if (controls.empty() || random() % 5 == 0) {
            Tap(Tab(kShopTabs[random() % std::size(kShopTabs)]));
            RunFrames(20);
            continue;
        }
        const UIRect& control = *controls[random() % controls.size()];
        SCOPED_TRACE(fmt::format("tap {} on {}", tap, control.GetNode().Path()));
        const bool isCheckout = control.GetComponent<UIButton>() == till.checkoutButton;
        const bool isBuy = control.GetComponent<UIButton>() == Trucks().buyButton;
        // The price is read before the tap, because paying clears the total. A control that buys
        // nothing has price 0 and so never counts as paid.
        const int price = isCheckout ? Amount(*till.totalCost) : isBuy ? Amount(*Trucks().cost) : 0;
        const std::string truckName = Truck().GetNode().name;
        const Saves saves = PaidSaves();

        // Slider places run from 0.01 to 0.98.
        control.GetComponent<UISlider>() ? Slide(control, (random() % 98 + 1) / 100.0f)
                                         : Tap(control);
        RunFrames(16);
        // The test's own account: a price equal to the balance can still be paid, while a higher
        // one must leave the money as it is.
        const bool isPaid = price > 0 && price <= balance;
        if (isPaid) balance -= price;
        checkouts += isPaid && isCheckout;

        EXPECT_EQ(MoneyManager::CurrentMoney(), balance);
        EXPECT_EQ(Amount(*till.currentMoney), balance);
        ASSERT_THAT(Scenes::FindAll<TruckMainSlave>(Search::All), SizeIs(1));
        // Without payment the saved data may not change. After a switch of truck the entries
        // belong to another truck, so they are not compared.
        if (!isPaid && Truck().GetNode().name == truckName) EXPECT_EQ(PaidSaves(), saves);
        ExpectAllWornIsOwnedOrCharged();
    }
    // Guards against a run that passes because it bought nothing. Trucks bought with the buy
    // button are not counted.
    EXPECT_GE(checkouts, 3) << "the run must have bought things to show anything";
}

}  // namespace
}  // namespace quib
