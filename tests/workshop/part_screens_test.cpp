/*
 * Opens the part screens as a user would and works their popup lists, then compares the lists, the
 * truck's active part ids and the saved "BrakkaSetup" string. The newer and older list screens
 * share that string but differ in how they take a bad entry. The older part names are parsed
 * directly, and the category list is fed setup files written by the test.
 */
#include "content/content.h"
#include "platform/preferences.h"
#include "support/fingers.h"
#include "workshop/parts/fill_parts_scroll_view.h"
#include "workshop/parts/upgrade_parts.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class PartScreens : public FingerTest {
protected:
    // Content has to be registered before a test opens a scene that uses it.
    PartScreens() { RegisterContent(); }

    void Open(const std::string& scene) {
        WorkshopScene::Named(scene).Open();
        RunSeconds(1);
    }
    static PartListsScreen& Screen() { return *Scenes::Find<PartListsScreen>(); }
    static UIPopupList& List(const std::string& type) {
        return *Screen().uiGrid->Find(type)->GetComponentInChildren<UIPopupList>();
    }
    static std::vector<int> Fitted() {
        std::vector<int> ids = Screen().trucks.at(0).ActiveParts();
        // ActiveParts also holds negative ids, which stand for part types with nothing fitted;
        // dropping them leaves the real parts.
        std::erase_if(ids, [](int id) { return id < 0; });
        return ids;
    }
};

TEST_F(PartScreens, AChoiceBringsWhatItNeedsAndRemovesWhatIsInItsWay) {
    Open("part-lists");
    const std::tuple<const char*, const char*, std::vector<int>> choices[] = {
        {"Slider", "Board", {350}},
        {"Hood", "Blower", {356, 456}},           // Needs the side pipes, which exclude the board.
        {"Slider", "Board", {350}},               // Without the pipes the blower goes too.
        {"Light", "Light bar", {350, 400, 404}},  // Needs the sport bar or the canopy.
        {"Shell", "Canopy", {350, 400, 408}},
        {"Shell", "None", {350}},
    };
    // The rows run one after another on the same truck, so their order matters. The canopy in row
    // five takes the place of 404 while light bar 400 stays, because either support will do;
    // removing the canopy in row six then takes the light bar with it.
    for (const auto& [type, name, fitted] : choices) {
        List(type).SetValue(name);
        EXPECT_EQ(Fitted(), fitted) << name;
    }
    // The last choice was made in the Shell list, so this shows that a list also follows a part
    // removed by another list's choice.
    EXPECT_EQ(List("Light").Value(), "None");
    EXPECT_FALSE(Screen().uiGrid->Find("Gate"));
}

TEST_F(PartScreens, BothScreensBringBackWhatWasSaved) {
    for (const char* scene : {"part-lists", "part-lists-old"}) {
        // Both screens use this key, so what the first one saved would otherwise be fitted when
        // the second opens.
        Preferences::DeleteKey("BrakkaSetup");
        Open(scene);
        List("Bumper").SetValue("Pipes");
        // A second choice of the same type replaces the first, which is why one bumper, 110, is
        // saved.
        List("Bumper").SetValue("Bull bar");
        List("Hood").SetValue("Scoop");
        Tap(*Screen().button);
        // This comes after the save, so the pods must be missing both from the string and from the
        // reopened screen.
        List("Mirror").SetValue("Pods");
        EXPECT_EQ(Preferences::GetString("BrakkaSetup"),
                  "-12,-11,-10,-9,-8,-7,-5,-4,-2,-1,110,454");

        Open(scene);
        EXPECT_THAT(Fitted(), ElementsAre(110, 454)) << scene;
        EXPECT_EQ(List("Bumper").label->text, "Bull bar");
    }
}

TEST_F(PartScreens, OnlyTheNewerScreenGoesOnAfterABadEntry) {
    Preferences::SetString("BrakkaSetup", "100,999,454");
    Open("part-lists-old");
    // The older screen fits parts as it reads: 100 is on before 999 stops it, and 454 is not
    // reached.
    EXPECT_THAT(Fitted(), ElementsAre(100));
    EXPECT_THAT(TakeLog(LogLevel::Failure), ElementsAre(HasSubstr("999")));

    Preferences::SetString("BrakkaSetup", "100,999,x,454");
    Open("part-lists");
    // The newer screen logs one error for the unknown id and one for the letter, and still fits
    // 454.
    EXPECT_THAT(Fitted(), ElementsAre(100, 454));
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("bad load setup string format", "bad load setup string format"));
}

TEST(OlderPartNames, AreReadOrRefused) {
    // The name holds id, type, number and title, parted by underscores; further underscores in the
    // title become spaces. Required ids follow '&' and excluded ones follow '!'.
    const PartBase part = UpgradePartsOLD::ParseName("12_Rack_3_Long_roof_rack&4,5!6");
    EXPECT_EQ(std::tuple(part.globalPartID, part.partType, part.partNumber, part.partName),
              std::tuple(12, PartType::Rack, 3, "Long roof rack"));
    EXPECT_THAT(part.requireList, ElementsAre(4, 5));
    EXPECT_THAT(part.excludeList, ElementsAre(6));
    // In turn: nothing at all, no '&' or '!', no number or title, an unknown type, and a required
    // id that isn't a number.
    for (const char* name :
         {"", "12_Rack_3_Long", "12_Rack&!", "12_Wing_3_Long&!", "12_Rack_3_Long&x!"}) {
        EXPECT_ANY_THROW(UpgradePartsOLD::ParseName(name)) << name;
    }
}

TEST_F(PartScreens, CategoriesComeFromTheSetupFileEachTimeTheListIsShown) {
    Open("part-categories");
    FillPartsScrollView& list = *FillPartsScrollView::Instance();
    const auto showAgain = [&] {
        // The list reads its file on being enabled, so it is switched off and on again after each
        // write.
        for (const bool isOn : {false, true}) list.SetEnabled(isOn);
    };
    EXPECT_THAT(list.categories, SizeIs(10));

    std::string catalogue =
        R"({"Categories": [{"CategoryName": "Nose", "Groups": [{"Parts": ["P110_"]}]}]})";
    // Padding to 300 bytes makes the length need two prefix bytes, seven bits in each with the low
    // ones first: 0xAC gives 44 and 0x02 gives 2 * 128. What follows those 300 bytes must be
    // ignored.
    catalogue.resize(300, ' ');
    const std::filesystem::path file = FillPartsScrollView::SetupFile("Brakka");
    ASSERT_TRUE(Files::Write(file, "\xAC\x02" + catalogue + "trailing"));
    showAgain();
    // The file gives just the start of a part's name, and the list finds the part that begins with
    // it.
    EXPECT_EQ(list.categories.at(0).groups.at(0).parts.at(0)->name, "P110_bull-bar");
    EXPECT_EQ(list.GetNode().Find("UIGrid")->ChildCount(), 1);

    // This prefix says 301 while 300 bytes follow, so the text ends too early.
    ASSERT_TRUE(Files::Write(file, "\xAD\x02" + catalogue));
    showAgain();
    EXPECT_THAT(TakeLog(LogLevel::Failure), ElementsAre(HasSubstr("cut short")));
}

}  // namespace
}  // namespace quib
