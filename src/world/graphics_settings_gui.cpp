/*
 * Keeps each graphics option as an index, loaded in Awake and turned into engine settings by
 * Apply. Buttons step an index through AdjustSetting, which applies everything again and rewrites
 * the label. The tables below and LabelsOf must agree, since the number of labels sets the range
 * of an index and the tables are read with it unchecked.
 */
#include "world/graphics_settings_gui.h"

#include "controls/hud/ui_fps.h"
#include "persistence/save_manager.h"
#include "platform/render/settings.h"
#include "platform/scene.h"
#include "platform/ui/widgets/label.h"
#include "world/cells/cell_baker.h"
#include "world/effects/ios_post_effects.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

using enum GraphicsSettingsType;
using UpOrDown = GraphicsSettingsElement::UpOrDown;

// The first three tables have one entry for each of the four labels, from Low to Max; the first
// two go by Resolution, the third by Terrain.
constexpr std::array kViewHeights = {360, 480, 640, 1080};
constexpr std::array kSamples = {2, 2, 2, 0};
constexpr std::array kDetailErrors = {6.0f, 1.6f, 0.8f, 0.5f};
constexpr std::array kFrameRates = {30, 60};
constexpr float kShadowDistance = 30;
constexpr float kSlowFrameRate = 25;

std::vector<const char*> LabelsOf(GraphicsSettingsType type) {
    if (type == Terrain || type == TextureSize || type == Resolution)
        return {"Low", "Med", "High", "Max"};
    if (type == Shadows || type == Fog) return {"Off", "On"};
    if (type == FPS) return {"30", "60"};
    // One empty label gives the remaining types a count of 1, so stepping them leaves their index
    // at 0 and the modulo never divides by zero.
    return {""};
}

}  // namespace

void GraphicsSettingsElement::OnEnable() {
    label->text = GraphicsSettingsGUI::Instance()->LabelOf(graphicsType);
}

void GraphicsSettingsElement::OnPress(bool isDown) {
    if (isDown) GraphicsSettingsGUI::Instance()->AdjustSetting(*this, upOrDown);
}

void GraphicsSettingsGUI::Awake() {
    SaveManager::NeedsResetOfSettings();
    Index(Terrain) = SaveManager::LoadTerrainDetail();
    Index(Shadows) = SaveManager::LoadShadowDetail();
    Index(TextureSize) = SaveManager::LoadTextureDetail();
    Index(Resolution) = SaveManager::LoadResolutionDetail();
    Index(Fog) = SaveManager::LoadFog();
    // The frame rate is saved as itself, not as an index: 30 or less becomes 0 and more becomes 1.
    // Save turns it back through kFrameRates.
    Index(FPS) = SaveManager::LoadFPS() > kFrameRates[0];
}

// Apply needs the indices that Awake has loaded, and the first-run check lowers them later if need
// be.
void GraphicsSettingsGUI::Start() {
    Apply();
    if (SaveManager::IsFirstPlay()) StartRoutine(FirstRunCheckIE());
}

void GraphicsSettingsGUI::Save() const {
    SaveManager::SaveTerrainDetail(Index(Terrain));
    SaveManager::SaveShadowDetail(Index(Shadows));
    SaveManager::SaveTextureDetail(Index(TextureSize));
    SaveManager::SaveResolutionDetail(Index(Resolution));
    SaveManager::SaveFog(Index(Fog));
    SaveManager::SaveFPS(kFrameRates[Index(FPS)]);
}

std::string GraphicsSettingsGUI::LabelOf(GraphicsSettingsType type) const {
    return LabelsOf(type).at(Index(type));
}

void GraphicsSettingsGUI::AdjustSetting(const GraphicsSettingsElement& button, UpOrDown upOrDown) {
    const GraphicsSettingsType type = button.graphicsType;
    const int count = static_cast<int>(LabelsOf(type).size());
    // Adding count before the modulo keeps the sum from going negative: with four labels, DOWN
    // from 0 gives (0 - 1 + 4) % 4 = 3, and UP from 3 gives 8 % 4 = 0. NONE leaves the index as it
    // was.
    Index(type) =
        (Index(type) + (upOrDown == UpOrDown::UP) - (upOrDown == UpOrDown::DOWN) + count) % count;
    Apply();
    button.label->text = LabelOf(type);
    // Apply has already set the new level display by the time the cells are initialised again. The
    // other options don't touch the cells.
    if (type != Terrain || !GridBaker::Instance()) return;
    GridBaker::Instance()->ReinitializeCells();
    if (GridBaker::currentCell) GridBaker::currentCell->TurnOffObjectives();
}

void GraphicsSettingsGUI::Apply() const {
    // The index is cast as it is, so the order of the terrain labels has to match that of
    // TypeOfLevelDisplay.
    LevelManager::Instance()->typeOfLevelDisplay =
        static_cast<LevelManager::TypeOfLevelDisplay>(Index(Terrain));
    renderSettings.fog = Index(Fog) == 1;
    // Shadows being 0 or 1, the distance is 0 or 30. The texture limit runs the other way from its
    // index: Low gives 3 and Max gives 0.
    qualitySettings = {.shadowDistance = Index(Shadows) * kShadowDistance,
                       .textureLimit = 3 - Index(TextureSize),
                       .antiAliasing = kSamples[Index(Resolution)],
                       .resolutionHeight = kViewHeights[Index(Resolution)],
                       .detailError = kDetailErrors[Index(Terrain)],
                       .targetFrameRate = kFrameRates[Index(FPS)]};
    // The glow and the blur of the distance come with the two finer views. Drawing the world into
    // a buffer of its own costs a device without a graphics card about a fifth more, whether the
    // effects are cheap or not, so the coarser views, the usual one among them, go without.
    for (const Handle<IOSPostEffects>& effects : Scenes::FindAll<IOSPostEffects>(Search::All)) {
        effects->UseIOSPostEffects = Index(Resolution) >= 2;
        effects->cheapPostEffects = false;
    }
}

Routine GraphicsSettingsGUI::FirstRunCheckIE() {
    co_await Seconds(12.5f);
    co_await Until(SetupLevel::IsLoaded);
    // Resolution goes first and is applied before the next two-second wait, so shadows are judged
    // by the frame rate that the coarser view gives. Without a meter neither option is lowered.
    for (const GraphicsSettingsType type : {Resolution, Shadows}) {
        co_await Seconds(2);
        if (const auto meter = UIfps::Instance(); meter && meter->fps < kSlowFrameRate)
            Index(type) = 0;
        Apply();
    }
}

}  // namespace quib
