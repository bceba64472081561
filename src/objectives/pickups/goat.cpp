/*
 * Each frame a goat compares its distance from the selected truck with 50 m. Beyond that it falls
 * silent, lets go of the GoatMaster and shows its own model. Nearer, while the garage is closed,
 * it asks the master to stand in and bleats at random intervals. A hit by the truck's front goes
 * on to the master, and the goat's node is switched off.
 */
#include "objectives/pickups/goat.h"

#include "objectives/pickups/collectable.h"
#include "objectives/pickups/goat_master.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "shell/main_menu_buttons.h"
#include "shell/sound/sound_settings_gui.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kNear = 50;                             // m.
constexpr float kShortestPause = 3, kLongestPause = 6;  // s.

}  // namespace

void Goat::RemoveMaster() {
    hasMaster = false;
    GetComponent<Renderer>()->SetEnabled(true);
}

void Goat::Update() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (!truck) return;
    if (Distance(truck->GetNode().Position(), GetNode().Position()) >= kNear) {
        GetComponent<AudioSource>()->Stop();
        if (hasMaster) GoatMaster::Instance()->Leave(*this);
        RemoveMaster();
        return;
    }
    const bool isDriving = !MainMenuButtons::IsGarageOpen();
    // A refusal leaves hasMaster false, so the goat's own model stays visible and it asks again in
    // the next frame.
    if (isDriving && !hasMaster) hasMaster = GoatMaster::Instance()->SetToSlave(*this);
    GetComponent<Renderer>()->SetEnabled(isDriving && !hasMaster);
    if (isDriving) Bleat();
}

void Goat::Bleat() {
    AudioSource& voice = *GetComponent<AudioSource>();
    // Time runs on during a bleat, so the pause counts from its start. The first interval is 0, so
    // the first bleat needs no wait.
    timeSinceLastPlay += Time::Delta();
    if (timeSinceLastPlay < randomInterval || voice.IsPlaying()) return;
    timeSinceLastPlay = 0;
    randomInterval = Random::Shared().Range(kShortestPause, kLongestPause);
    if (const auto volumes = SoundSettingsGUI::Instance())
        voice.volume = volumes->environmentVolume;
    voice.clip = GoatMaster::Instance()->GetAudioClip();
    voice.Play();
}

void Goat::OnTriggerEnter(Collider& other) {
    if (!IsTruckFront(other) || std::exchange(isCollected, true)) return;
    GoatMaster::Instance()->TriggerHit(other);
    GetNode().SetActive(false);
}

}  // namespace quib
