// SoundManager: plays every sound of the game.

#include "game/audio/SoundManager.h"

#include "game/board/Tags.h"
#include "game/flow/SceneController.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {
namespace {
// Turns named sound requests into plays and volume fades on a fixed set of audio sources, as far
// as the stored switches allow. PlaySound is the gate: it checks the preferences, then picks the
// source, clip and level. Loops and music rise through the FadeIn task and end through FadeOut,
// which run frame by frame, while one-shots play directly. Starts and stops are written to the
// event log, and startedBy_ remembers which request a source was started for so that its stop can
// be named. The shared instance outlives scene loads, so it listens to the scene controller to
// quiet the water when a level is left.
constexpr const char* kLevelScene = "LevelScene";
}  // namespace

void SoundManager::OnCreate() {
    ClaimSharedInstance(/*surviveLoads=*/true);
    // Only the instance that holds the shared place touches the preferences; OnFirstFrame makes
    // the same check before it starts the music.
    if (IsSharedInstance())
        FoldSoundSwitchIntoParts();
}

// The player sees two switches, music and sound effects, the same in the menu and the settings.
// A whole sound switched off by an earlier game is kept as both of them off.
void SoundManager::FoldSoundSwitchIntoParts() {
    engine::Preferences& prefs = engine::World::Current().prefs();
    if (prefs.GetInt(Tags::SOUND_ON, 1) == 1)
        return;
    prefs.SetInt(Tags::MUSIC_ON, 0);
    prefs.SetInt(Tags::EFFECTS_ON, 0);
    // The old switch goes back on because PlaySound tests it first: left off, it would refuse
    // every sound even after the player turned music and effects on. It also makes the next start
    // return early above.
    prefs.SetInt(Tags::SOUND_ON, 1);
}

void SoundManager::OnFirstFrame() {
    if (!IsSharedInstance())
        return;
    StartTask(LoadMenuMusic());
    SubscribeToSceneChanges(true);
}

void SoundManager::OnDisable() {
    SubscribeToSceneChanges(false);
}

void SoundManager::OnDestroy() {
    ReleaseSharedInstance();
}

void SoundManager::SubscribeToSceneChanges(bool subscribe) {
    SceneController* controller = SceneController::Instance.get();
    // The flag keeps Add and Remove paired. Without a controller it stays unchanged, so a later
    // call can still subscribe.
    if (!controller || subscribe == subscribed_)
        return;
    if (subscribe) {
        controller->BeforeSceneUnload.Add(this, &SoundManager::OnBeforeSceneUnload);
        controller->AfterSceneLoad.Add(this, &SoundManager::OnAfterSceneLoad);
    } else {
        controller->BeforeSceneUnload.Remove(this, &SoundManager::OnBeforeSceneUnload);
        controller->AfterSceneLoad.Remove(this, &SoundManager::OnAfterSceneLoad);
    }
    subscribed_ = subscribe;
}

// Reads only the preferences passed in, so it can be asked without a manager instance. It must
// agree with the test PlaySound makes for music, as MusicPreparation relies on it to decide
// whether to make the samples.
bool SoundManager::MusicHeard(const engine::Preferences& prefs) {
    return prefs.GetInt(Tags::SOUND_ON, 1) == 1 && prefs.GetInt(Tags::MUSIC_ON, 1) != 0;
}

bool SoundManager::soundOn() const {
    return engine::World::Current().prefs().GetInt(Tags::SOUND_ON, 1) == 1;
}

void SoundManager::SetSoundOn(bool on) {
    engine::World::Current().prefs().SetInt(Tags::SOUND_ON, on ? 1 : 0);
}

bool SoundManager::musicOn() const {
    return engine::World::Current().prefs().GetInt(Tags::MUSIC_ON, 1) != 0;
}

bool SoundManager::effectsOn() const {
    return engine::World::Current().prefs().GetInt(Tags::EFFECTS_ON, 1) != 0;
}

void SoundManager::SetMusicOn(bool on) {
    // Stored before the request below, because PlaySound reads this preference and would refuse
    // the music while it is still off.
    engine::World::Current().prefs().SetInt(Tags::MUSIC_ON, on ? 1 : 0);
    if (!on)
        PlayClipAndFade(nullptr, AudioFade::FadeOut, MusicSource, false, 0.0f, 5.0f);
    else
        PlaySound(AudioClipEnum::MenuMusic);
}

void SoundManager::SetEffectsOn(bool on) {
    engine::World::Current().prefs().SetInt(Tags::EFFECTS_ON, on ? 1 : 0);
    // Switching effects on starts nothing by itself. Sounds are heard again from the next request,
    // and a loop refused meanwhile is not made up for.
    if (on)
        return;
    // The three water loops fade here at the slower rate; the loop below takes the remaining
    // effect sources.
    StopEfxAudioSources();
    for (const auto& source : {EfxSource, SluvetsSource, OtherSource})
        PlayClipAndFade(nullptr, AudioFade::FadeOut, source, false, 0.0f, 5.0f);
}

void SoundManager::PlaySound(AudioClipEnum clipEnum) {
    if (!soundOn())
        return;
    const bool music = clipEnum == AudioClipEnum::MenuMusic || clipEnum == AudioClipEnum::GameMusic;
    // A refused request is dropped, not queued. Music answers to its own switch and every other
    // sound to the effects switch, both under the sound switch.
    if (!(music ? musicOn() : effectsOn()))
        return;
    switch (clipEnum) {
        case AudioClipEnum::SluvetTap: {
            // RandomizeSfx returns nothing, so a changed play id on a source that is playing is
            // the proof that a tap sound began. Without clips or a source, nothing is recorded or
            // announced.
            const std::uint64_t before = EfxSource ? EfxSource->playId() : 0;
            RandomizeSfx(SluvetTapClips);
            if (EfxSource && EfxSource->playId() != before && EfxSource->isPlaying()) {
                startedBy_[EfxSource.get()] = clipEnum;
                Announce(clipEnum);
            }
            break;
        }
        case AudioClipEnum::CloudsIn:
            PlayOneShot(clipEnum, OtherSource, WindShrtClip, 0.5f);
            break;
        case AudioClipEnum::WaterMill:
            PlayLoop(clipEnum, WaterMillSource, WaterMillClip, 0.1f, 10.0f);
            break;
        case AudioClipEnum::WaterStreamIn:
            PlayLoop(clipEnum, WaterStreamSource, WaterStreamClip, 0.1f, 10.0f);
            break;
        case AudioClipEnum::WaterFallIn:
            // A waterfall that is still fading out comes back from silence.
            if (WaterFallSource && WaterFallSource->isPlaying() && WaterFallSource->volume < 1.0f)
                StopTask(waterFallFadeOutTask_);
            PlayLoop(clipEnum, WaterFallSource, WaterFallClip, 0.3f, 5.0f);
            break;
        case AudioClipEnum::WaterFallOut:
            // The handle is kept so that a waterfall requested again during this fade can stop it.
            // At speed 1 the fall from 0.3 to silence takes about 0.3 seconds.
            waterFallFadeOutTask_ =
                PlayClipAndFade(nullptr, AudioFade::FadeOut, WaterFallSource, false, 0.0f, 1.0f);
            break;
        case AudioClipEnum::GameMusic:
            PlayMusic(clipEnum, GameMusic, 0.3f);
            break;
        case AudioClipEnum::MenuMusic:
            PlayMusic(clipEnum, MenuMusic, 0.2f);
            break;
        case AudioClipEnum::WinGame:
            PlayOneShot(clipEnum, OtherSource, WinGameClip, 0.5f);
            break;
        case AudioClipEnum::FirstStar:
            PlayOneShot(clipEnum, EfxSource, StarClips[0], 0.6f);
            break;
        case AudioClipEnum::SecondStar:
            // The second and third stars reuse the source's present volume, which the first star
            // set to 0.6. The source is checked here because its volume is read before PlayOneShot
            // can make its own check.
            if (EfxSource)
                PlayOneShot(clipEnum, EfxSource, StarClips[1], EfxSource->volume);
            break;
        case AudioClipEnum::ThirdStar:
            if (EfxSource)
                PlayOneShot(clipEnum, EfxSource, StarClips[2], EfxSource->volume);
            break;
        case AudioClipEnum::LockedLevel:
            PlayOneShot(clipEnum, EfxSource, LockedLevelClip, 0.35f);
            break;
        case AudioClipEnum::SluvetFinishRotate:
            // A soft settle on a source of its own, so that the stars' volume on EfxSource stays
            // as the first star sets it.
            PlayOneShot(clipEnum, SluvetsSource, SluvetFinishRotateSound, kTurnEndVolume);
            break;
        case AudioClipEnum::CloudsOut:
        case AudioClipEnum::WaterStreamOut:
            // No sound is assigned to these requests.
            break;
    }
}

bool SoundManager::SoundOnOff() {
    if (soundOn()) {
        StopEfxAudioSources();
        for (const auto& source : {WaterFallSource, EfxSource, MusicSource, SluvetsSource})
            PlayClipAndFade(nullptr, AudioFade::FadeOut, source, false, 0.0f, 5.0f);
        // The fades above are started directly and not through PlaySound, so they do not depend on
        // the switch that is turned off here.
        SetSoundOn(false);
    } else {
        // Must come before the request, which PlaySound would refuse while the switch is off.
        SetSoundOn(true);
        PlaySound(AudioClipEnum::MenuMusic);
    }
    return soundOn();
}

void SoundManager::StopEfxAudioSources() {
    // At speed 10, a stream playing at 0.1 takes about 0.9 seconds to reach the level where
    // FadeOut stops it.
    for (const auto& source : {WaterStreamSource, WaterMillSource, WaterFallSource})
        PlayClipAndFade(nullptr, AudioFade::FadeOut, source, false, 0.0f, 10.0f);
}

void SoundManager::RandomizeSfx(const std::vector<Clip>& clips) {
    if (clips.empty() || !EfxSource)
        return;
    // Multiply-shift maps the generator's 32 bits onto the entries evenly and the same way on
    // every platform.
    const auto index =
        static_cast<std::size_t>((static_cast<std::uint64_t>(random_()) * clips.size()) >> 32);
    EfxSource->volume = 0.3f;
    EfxSource->clip = clips[index];
    EfxSource->Play();
}

// The fade speed is the number of seconds a full unit of volume would take, so a larger value is
// slower: at 10, rising to 0.2 takes 2 seconds. A fade-out uses only the source and the speed,
// which is why callers pass no clip and zero volume for it.
engine::TaskHandle SoundManager::PlayClipAndFade(Clip clip, AudioFade fadeState,
                                                 engine::Ref<engine::AudioSource> source, bool loop,
                                                 float maxVolume, float fadeSpeed) {
    switch (fadeState) {
        case AudioFade::FadeIn:
            return StartTask(
                FadeIn(std::move(clip), std::move(source), loop, maxVolume, fadeSpeed));
        case AudioFade::FadeOut:
            return StartTask(FadeOut(std::move(source), fadeSpeed));
    }
    return {};
}

void SoundManager::OnBeforeSceneUnload(const std::string& sceneName) {
    // The manager survives scene loads, so the level's water loops have to be ended here or they
    // would sound on in the next scene.
    if (sceneName == kLevelScene)
        StopEfxAudioSources();
}

void SoundManager::OnAfterSceneLoad(const std::string& /*sceneName*/) {}

// The clip and source are taken by value because the task outlives the call that started it;
// references could dangle after the first wait.
engine::Task SoundManager::FadeIn(Clip clip, engine::Ref<engine::AudioSource> source, bool loop,
                                  float maxVolume, float fadeSpeed) {
    if (!source)
        co_return;
    source->clip = std::move(clip);
    source->volume = 0.0f;
    source->loop = loop;
    source->Play();
    // The source is tested again after each wait, since it may be gone by then. The last step is
    // not clamped, so the volume can pass the maximum by less than one frame's share.
    while (source && source->volume < maxVolume) {
        source->volume += engine::Time::deltaTime() / fadeSpeed;
        co_await engine::NextFrame{};
    }
}

engine::Task SoundManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeSpeed) {
    // A fade-out belongs to the play it began on. Once a new sound starts on the source, it
    // ends: left running, it would pull the new fade-in down and then stop the source, and
    // the music switched back on soon after switching it off would stay silent.
    const std::uint64_t play = source ? source->playId() : 0;
    while (source && source->playId() == play) {
        // The threshold is tested before the volume is lowered, so a source that is already silent
        // is stopped on the first pass. The volume is set to exactly zero before the stop.
        if (source->volume <= 0.01f) {
            source->volume = 0.0f;
            StopAndAnnounce(*source);
            co_return;
        }
        source->volume -= engine::Time::deltaTime() / fadeSpeed;
        co_await engine::NextFrame{};
    }
}

engine::Task SoundManager::LoadMenuMusic() {
    co_await engine::WaitSeconds{kMusicDelaySeconds};
    auto request =
        engine::World::Current().resources().LoadAsync<engine::AudioClip>(kMenuMusicPath);
    while (!request->isDone())
        co_await engine::NextFrame{};
    // Assigned before the request because PlaySound plays whatever MenuMusic holds. If the music
    // is switched off by now, the request is refused but the clip stays ready for SetMusicOn.
    MenuMusic = request->asset;
    PlaySound(AudioClipEnum::MenuMusic);
}

void SoundManager::PlayOneShot(AudioClipEnum clipEnum,
                               const engine::Ref<engine::AudioSource>& source, const Clip& clip,
                               float volume) {
    if (!source)
        return;
    // Set even when there is no clip: the later stars take their volume from the source, so a
    // missing first star clip must not change how loud they are.
    source->volume = volume;
    if (!clip)
        return;
    source->PlayOneShot(clip);
    Announce(clipEnum);
}

engine::TaskHandle SoundManager::PlayLoop(AudioClipEnum clipEnum,
                                          const engine::Ref<engine::AudioSource>& source,
                                          const Clip& clip, float maxVolume, float fadeSpeed) {
    engine::TaskHandle fade =
        PlayClipAndFade(clip, AudioFade::FadeIn, source, true, maxVolume, fadeSpeed);
    // The fade is started either way, but only a real source with a clip is recorded and logged as
    // a sound that started.
    if (source && clip) {
        startedBy_[source.get()] = clipEnum;
        Announce(clipEnum);
    }
    return fade;
}

void SoundManager::PlayMusic(AudioClipEnum clipEnum, const Clip& clip, float maxVolume) {
    // Menu and game music share one source, so the earlier fade-in has to end first. Still running
    // toward the game music's 0.3, it would lift the menu music past its own 0.2.
    StopTask(musicTask_);
    musicTask_ = PlayLoop(clipEnum, MusicSource, clip, maxVolume, 10.0f);
}

void SoundManager::Announce(AudioClipEnum clipEnum) {
    engine::EventLog::Emit("PlaySound",
                           {{"clip", engine::EnumNames<AudioClipEnum>::Name(clipEnum)}});
}

void SoundManager::StopAndAnnounce(engine::AudioSource& source) {
    // Read before Stop, which ends the play. A source that had already run out is stopped without
    // a log line, so "StopSound" marks only sounds that were cut off.
    const bool wasPlaying = source.isPlaying();
    source.Stop();
    if (!wasPlaying)
        return;
    // A source this manager never started (the sluvets source) is named by its clip.
    const auto started = startedBy_.find(&source);
    const std::string clip =
        started != startedBy_.end()
            ? std::string(engine::EnumNames<AudioClipEnum>::Name(started->second))
            : (source.clip ? source.clip->name : std::string());
    engine::EventLog::Emit("StopSound", {{"clip", clip}});
}

}  // namespace aqueduct
