#include "controls/hud/minimap.h"
#include "persistence/save_manager.h"
#include "platform/render/texture.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace quib {

Routine Minimap::InitIE() {
    LoadMinimap();
    co_return;
}

void Minimap::LoadMinimap() {
    const std::string path = "Minimaps/" + SaveManager::LoadCurrentLevel();
    if (Resources::Exists<Texture>(path)) mapSprite->texture = Resources::Load<Texture>(path);
}

void Minimap::SetTimedMarkersAndCount() {}
void Minimap::SetChallengeMarkersAndCount() {}
void Minimap::SetCollectableMarkersAndCount() {}
void Minimap::SetSecretMarkersAndCount() {}
void Minimap::ShowNumbers() {}

}  // namespace quib
