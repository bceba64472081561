/*
 * Turns the state of the drivetrain, wheels and collisions into volumes and pitches. Start creates
 * the audio sources, each on its own child node; Update then sets the loops every frame, while the
 * collision callbacks handle crashes and scrapes as they occur. Volumes pass through Sustain,
 * Strike or Click, which apply the player's setting and the truck's loudness. The scrape source is
 * shared by the body's collisions and the wheels' rims, and rimScraping settles which of them
 * controls its looping.
 */
#include "vehicle/effects/sound_controller.h"

#include "platform/audio.h"
#include "platform/scene.h"
#include "shell/sound/sound_settings_gui.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kFaintestEngine = 0.005f;
constexpr float kFaintestNoise = 0.05f;
constexpr float kMinDistance = 1, kMaxDistance = 100;  // m.
constexpr float kFullWadingSpeed = 8;                  // Of a tread in mud or water, m/s.
constexpr LayerMask kWaters = MaskOf(Layer::MuddyWater, Layer::ClearWater);
constexpr float kDeepestWading = 1;  // A hub that is further under than this churns nothing, m.

// An idle rise of 0 plays at half pitch and a rise of 1 at 1.5; from 1.1 upwards the pitch stays
// at 1.6.
float EnginePitch(float rise) {
    return Clamp(rise + 0.5f, 0.1f, 1.6f);
}

/// How squarely the two met, 0..1.
float Directness(const Collision& collision) {
    // With no contact there is no normal to measure against, and ScrapeVolume then treats the
    // motion as pure sliding.
    if (collision.contacts.empty()) return 0;
    return std::abs(Dot(collision.contacts.front().normal, Normalize(collision.relativeVelocity)));
}

bool IsOfWheel(const Collision& collision) {
    return collision.ours.GetNode().GetLayer() == Layer::Wheel;
}

}  // namespace

void SoundController::Start() {
    carController = GetComponent<CarController>();
    drivetrain = GetComponent<Drivetrain>();
    axles = GetComponent<Axles>();

    engineThrottleSource = CreateAudioSource(engineThrottle, true, enginePosition);
    engineNoThrottleSource = CreateAudioSource(engineNoThrottle, true, enginePosition);
    startEngineSource = CreateAudioSource(startEngine, true);
    transmissionSource = CreateAudioSource(transmission, true);
    brakeNoiseSource = CreateAudioSource(brakeNoise, true);
    crashHiSpeedSource = CreateAudioSource(crashHiSpeed, false);
    crashLowSpeedSource = CreateAudioSource(crashLowSpeed, false);
    scrapeNoiseSource = CreateAudioSource(scrapeNoise, false);
    ABSTriggerSource = CreateAudioSource(ABSTrigger, false);
    shiftTriggerSource = CreateAudioSource(shiftTrigger, false);
    wadingSource = CreateAudioSource(wading, true);
    // Without axles the list of tires stays empty, so PlayTire is never called and the wading loop
    // stays silent.
    if (!axles) return;
    for (const Handle<Wheel>& wheel : axles->allWheels) {
        // The sources are placed in the truck's frame, so the hub's world position is converted
        // first.
        const Vector3 hub = GetNode().InverseTransformPoint(wheel->GetNode().Position());
        tires.push_back({wheel, CreateAudioSource(skid, true, hub),
                         CreateAudioSource(rollingNoise, true, hub)});
    }
}

Handle<AudioSource> SoundController::CreateAudioSource(const Sound& sound, bool loop,
                                                       Vector3 position) {
    return GetNode()
        .AddChild("audio", position)
        .AddComponent<AudioSource>([&](AudioSource& source) {
            source.clip = sound.clip;
            source.pitch = sound.pitch;
            source.loop = loop;
            source.isSpatial = true;
            source.minDistance = kMinDistance;
            source.maxDistance = kMaxDistance;
        });
}

void SoundController::Sustain(AudioSource& source, float volume, float threshold) const {
    source.volume = Clamp01(volume) * truckVolume * loudness;
    // Loudness is on both sides, so it doesn't shift the cut-off, but the player's setting does:
    // at a truckVolume of 0.5, a threshold of 0.05 needs a volume above 0.1. With a threshold of 0
    // the source stops only at silence.
    if (source.volume <= threshold * loudness) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

void SoundController::Strike(AudioSource& source, float volume) const {
    // A sound under way keeps its volume, even if the new blow is harder. The threshold of 0 keeps
    // a silent blow from starting anything.
    if (!source.IsPlaying()) Sustain(source, volume, 0);
}

void SoundController::Click(AudioSource& source, float volume) const {
    source.volume = volume * truckVolume * loudness;
    source.PlayOneShot(source.clip);
}

void SoundController::Update() {
    if (const auto settings = SoundSettingsGUI::Instance()) truckVolume = settings->truckVolume;
    if (carController && axles) {
        if (carController->ABSTriggered) Click(*ABSTriggerSource, ABSTrigger.volume);
        // Brake noise grows with both pedal and speed, and is full at 10 m/s with the brake fully
        // on. Half brake at 4 m/s gives 0.2 of its volume.
        const float speed = std::abs(MeanOf(axles->allWheels, &Wheel::wheelTireVelo));
        Sustain(*brakeNoiseSource, Clamp01(carController->brake * speed * 0.1f) * brakeNoise.volume,
                0);
    }
    if (drivetrain) {
        PlayEngine();
        PlayGears();
    }
    // The flag is cleared before the tires are visited, and any scraping rim raises it again.
    const bool wasRimScraping = std::exchange(rimScraping, false);
    for (const TireSources& tire : tires) PlayTire(tire);
    PlayWading();
    // Runs while a rim scrapes and once more on the frame after, to let the clip run out. On other
    // frames the loop flag is left to the collision callbacks.
    if (rimScraping || wasRimScraping) scrapeNoiseSource->loop = rimScraping;
}

void SoundController::PlayEngine() {
    // The starter is heard until the engine reaches its minimum revs.
    const bool isCranking = drivetrain->startEngine && drivetrain->rpm < drivetrain->minRPM;
    Sustain(*startEngineSource, isCranking ? startEngine.volume : 0, 0);

    const float revs = drivetrain->rpm / drivetrain->maxRPM;
    const float load = drivetrain->throttle;
    engineNoThrottleSource->pitch = EnginePitch(revs * engineNoThrottle.pitch);
    // The throttle divides the sound between the two loops. At half revs, 0.8 throttle, volumes of
    // 0.35 and a power factor of 1, this one gets 0.035 and the loaded one 0.14.
    Sustain(*engineNoThrottleSource, revs * (1 - load) * engineNoThrottle.volume, kFaintestEngine);

    // An upgraded engine is louder and higher.
    const float roar = revs * drivetrain->GetEnginePowerSoundFactor();
    engineThrottleSource->pitch = EnginePitch(roar * engineThrottle.pitch);
    Sustain(*engineThrottleSource, roar * load * engineThrottle.volume, kFaintestEngine);
}

void SoundController::PlayGears() {
    // Reading the flag also clears it, so one shift doesn't click again on the next frame.
    if (std::exchange(drivetrain->shiftTriggered, false)) {
        Click(*shiftTriggerSource, shiftTrigger.volume);
        drivetrain->soundPlayed = true;
    }
    float volume = 0;
    if (drivetrain->IsConnected()) {
        // How much shorter this gear is than the last one. A ratio of 4 against 1 gives 4: the
        // whine has a quarter of the volume and four times the pitch for the same differential
        // speed. The sign, negative in reverse, is dropped here and used below to choose the
        // volume.
        const float reduction = std::abs(drivetrain->ratio / drivetrain->lastGearRatio);
        const float full = drivetrain->ratio < 0 ? transmissionVolumeReverse : transmission.volume;
        volume = full * Lerp(0.75f, 1, drivetrain->throttle) / reduction;
        transmissionSource->pitch =
            std::abs(0.01f * drivetrain->differentialSpeed) * transmission.pitch * reduction;
    }
    // When nothing is connected the volume is still 0, which stops the whine.
    Sustain(*transmissionSource, volume, kFaintestNoise);
}

void SoundController::PlayTire(const TireSources& tire) {
    const Wheel& wheel = *tire.wheel;
    // Spin and slip add up: an angular velocity of 50 and a slip of 10 give 0.5 + 0.35 = 0.85. It
    // drives both the rim's scrape and the rolling noise.
    const float grinding = std::abs(wheel.angularVelocity) * 0.01f + wheel.slipVelo * 0.035f;
    // All rims share one source, so with several scraping the last one visited sets the volume.
    if (wheel.rimScraping) {
        rimScraping = true;
        Sustain(*scrapeNoiseSource, Clamp01(grinding) * scrapeNoise.volume, 0);
    }

    using enum SurfaceType;
    const bool canSqueal = wheel.surfaceType == track || wheel.surfaceType == offroad;
    // Offroad ground can both squeal and rumble, while oil does neither.
    const bool isLoose =
        wheel.onGroundDown && wheel.surfaceType != track && wheel.surfaceType != oil;
    // At full truckVolume and a skid volume of 1, slip under about 5.7 is too faint and the loop
    // is stopped.
    Sustain(*tire.skid, canSqueal ? std::min(wheel.slipVelo * 0.00875f, skid.volume) : 0,
            kFaintestNoise);
    Sustain(*tire.rolling, isLoose ? grinding * rollingNoise.volume : 0, kFaintestNoise);
}

void SoundController::PlayWading() {
    float churn = 0;
    for (const TireSources& tire : tires) {
        const Wheel& wheel = *tire.wheel;
        const Vector3 hub = wheel.GetNode().Position();
        // The ray falls from 1 m above the hub to the bottom of the tyre, so it finds a water
        // surface anywhere between. A wheel already known to be in mud skips the cast.
        const bool isWading =
            wheel.isInMud || Physics::Raycast(hub + kUp * kDeepestWading, -kUp,
                                              kDeepestWading + wheel.radius, kWaters);
        if (isWading) churn += Clamp01(std::abs(wheel.wheelTireVelo) / kFullWadingSpeed);
    }
    // Averages over every wheel, dry ones included: two of four wading at 4 m/s give (0.5 + 0.5) /
    // 4 = 0.25, and a pitch factor of 0.9. The test avoids dividing by zero.
    if (!tires.empty()) churn /= tires.size();
    wadingSource->pitch = wading.pitch * Lerp(0.8f, 1.2f, churn);
    Sustain(*wadingSource, churn * wading.volume, kFaintestNoise);
}

// Loud for a fast glancing contact and silent for a square one. At 5 m/s with a fullSpeed of 10
// and a directness of 0.2, it is 0.5 * 0.8 = 0.4 of the scrape's volume. The result can exceed 1;
// Sustain clamps it.
float SoundController::ScrapeVolume(const Collision& collision, float fullSpeed) const {
    return Length(collision.relativeVelocity) / fullSpeed * (1 - Directness(collision)) *
           scrapeNoise.volume;
}

void SoundController::OnCollisionEnter(const Collision& collision) {
    // Start creates the scrape source after both crash sources, so if it exists, they do too.
    if (!scrapeNoiseSource || collision.contacts.empty() || IsOfWheel(collision)) return;
    // Hitting at 8 m/s with a directness of 0.5 gives 0.8 * 0.8 = 0.64, which plays only the
    // low-speed crash. The high-speed one needs more than 9 m/s and a directness above 0.6.
    const float force =
        Clamp01(0.1f * Length(collision.relativeVelocity)) * Clamp01(Directness(collision) + 0.3f);
    if (force > 0.9f) Strike(*crashHiSpeedSource, force * crashHiSpeed.volume);
    Strike(*crashLowSpeedSource, force * crashLowSpeed.volume);
    Strike(*scrapeNoiseSource, ScrapeVolume(collision, 1));
}

void SoundController::OnCollisionStay(const Collision& collision) {
    if (!scrapeNoiseSource) return;
    // While contact lasts the clip must repeat, and its volume follows the sliding speed, reaching
    // full at 10 m/s instead of the 1 m/s used on impact.
    scrapeNoiseSource->loop = true;
    Sustain(*scrapeNoiseSource, ScrapeVolume(collision, 10), 0);
}

void SoundController::OnCollisionExit(const Collision&) {
    // A scraping rim still needs the source, so the end of a body contact must not silence it.
    if (!scrapeNoiseSource || rimScraping) return;
    scrapeNoiseSource->loop = false;
    scrapeNoiseSource->Stop();
}

}  // namespace quib
