/*
 * Adds the sound managers to the main scene and gives them their clips, which Clip loads by short
 * name. The music's source sits on the menu layer, while the two managers get nodes of their own.
 */
#include "content/scenes/shell_sounds.h"

#include "platform/audio.h"
#include "platform/resources.h"
#include "shell/sound/gameplay_sounds.h"
#include "shell/sound/menu_sounds.h"

namespace quib {
namespace {

std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    // Names are given without the folder: "Chime" loads "Sounds/Chime".
    return Resources::Load<AudioClip>("Sounds/" + name);
}

// A clip may serve several signals with a different number beside it: "Latch" has 0.7 for the
// winch and 0.5 for the drivetrain.
void SetUp(GameplaySounds& sounds) {
    sounds.intermediateGate = {Clip("Chime"), 0.8f};
    sounds.finishGate = {Clip("Finish"), 0.9f};
    sounds.rollIntoObjective = {Clip("Arrive"), 0.7f};
    sounds.secret = {Clip("Secret"), 0.8f};
    sounds.collectable = {Clip("Collect"), 0.8f};
    sounds.countdown321 = {Clip("Count"), 0.7f};
    sounds.countdownGo = {Clip("Go"), 0.8f};
    sounds.map = {Clip("Woosh"), 0.6f};
    sounds.reset = {Clip("WooshLow"), 0.8f};
    sounds.winch = {Clip("Latch"), 0.7f};
    sounds.drivetrain = {Clip("Latch"), 0.5f};
    sounds.cameraButton = {Clip("Click"), 0.7f};
    sounds.goButton = {Clip("Arrive"), 0.7f};
}

}  // namespace

void AddShellSounds(MainScene& main) {
    SetUp(main.AddManager<GameplaySounds>("GameplaySounds"));

    // On the menu's node, so that it falls silent when the player drives off.
    auto& music = main.menu.AddComponent<AudioSource>();
    music.clip = Clip("MenuMusic");
    music.loop = music.playOnEnable = true;

    auto& menu = main.AddManager<MenuSounds>("MenuSounds");
    // MenuSounds gets the source made above, so the source has to exist first.
    menu.menuMusic = music;
    menu.menuMusicVolume = 0.6f;
    menu.clicks = {Clip("Click"), Clip("ClickLow")};
    menu.wooshes = {Clip("Woosh"), Clip("WooshLow")};
    menu.wooshVolume = 0.5f;
}

}  // namespace quib
