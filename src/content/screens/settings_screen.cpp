/*
 * Builds the settings card from the kBlocks table. For each entry it makes a group on the card,
 * lets the entry's build function fill it, and puts a tab in the top row that is tied to that
 * group. The SettingsGUI manager is added first and given the colours for active and inactive
 * tabs.
 */
#include "content/screens/settings_screen.h"

#include "content/screens/controls_screen.h"
#include "content/screens/graphics_block.h"
#include "content/screens/statistics_screen.h"
#include "content/ui/kit.h"
#include "shell/menu/settings_gui.h"
#include "shell/sound/sound_settings_gui.h"

namespace quib {
namespace {

void BuildSoundBlock(MainScene& main, Slot block) {
    auto& sound = main.AddManager<SoundSettingsGUI>("SoundSettings");
    sound.truckSlider = kit::SliderRow(block.Row(), "TruckVolume", "Truck");
    sound.environmentSlider = kit::SliderRow(block.Row(), "EnvironmentVolume", "World");
    sound.menuSlider = kit::SliderRow(block.Row(), "MenuVolume", "Menu and music");
}

struct BlockSpec {
    const char* name;
    const char* icon;
    void (*build)(MainScene& main, Slot block);
};

// The row of tabs and the loop that fills it are both sized from this table, so a new block needs
// just an entry here. The order is that of the tabs from the first on.
constexpr BlockSpec kBlocks[] = {
    {"Controls", "sports_esports", BuildControlsBlock},
    {"Cameras", "videocam", BuildCamerasBlock},
    {"Graphics", "tv", BuildGraphicsBlock},
    {"Sound", "volume_up", BuildSoundBlock},
    {"Statistics", "equalizer", BuildStatisticsBlock},
};

SettingsButton& AddBlockTab(const Slot& slot, const BlockSpec& spec) {
    UIButton& button = kit::IconButton(slot, spec.name, spec.icon, kit::Look::Normal, spec.name);
    auto& tab = button.GetNode().AddComponent<SettingsButton>();
    tab.button = button;
    tab.bg = button.GetComponent<UISprite>();
    // Relies on kit::IconButton having named its picture's node "Icon".
    tab.sprite = button.GetNode().Find("Icon")->GetComponent<UISprite>();
    button.target = tab.sprite;
    return tab;
}

}  // namespace

void BuildSettingsScreen(MainScene& main, Node& holder) {
    const Theme& theme = GetTheme();
    auto& settings = main.AddManager<SettingsGUI>("SettingsTabs");
    settings.activeColorBg = theme.accent.WithAlpha(0.2f);
    settings.inactiveColorBg = theme.control;
    settings.activeColorButton = theme.accent;
    settings.inactiveColorButton = theme.mutedText;

    Slot card = kit::Card(kit::Dock(holder, "Dock", kit::kTopLeft, {560, 592}), "Card");
    // The tab row is taken off the card before any block is made, so the blocks get the space that
    // is left.
    const std::vector<Slot> tabs = card.Row(68).Group("Blocks").Columns(std::size(kBlocks));
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Slot block = card.Group(std::string(kBlocks[i].name) + "Block");
        kBlocks[i].build(main, block);
        SettingsButton& tab = AddBlockTab(tabs[i], kBlocks[i]);
        tab.controls = block.GetNode();
        // Exactly one tab starts active: the first entry, Controls.
        tab.isStartingActive = i == 0;
    }
}

}  // namespace quib
