#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/prefs/Preferences.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "game/audio/AudioClipEnum.h"
#include "game/audio/AudioFade.h"

namespace aqueduct {

// Plays every sound of the game: the music, the looping water sounds and the one-shot effects.
// Callers name a sound by AudioClipEnum; the manager picks the clip, the source, the volume and
// the fade. The "sound" preference silences everything; "music" and "effects" each their part,
// and those two are the switches the player sees (a "sound" stored off is taken over by them when
// the manager starts). One shared instance lives in the main scene for the whole run.
class SoundManager : public engine::Component, public engine::SharedInstance<SoundManager> {
  public:
    static constexpr const char* kMenuMusicPath = "Music/main";
    static constexpr float kMusicDelaySeconds = 10.0f;
    // The end of a turn is heard, softly: below the tap that began it.
    static constexpr float kTurnEndVolume = 0.2f;

    // Sources, created on child objects by the scene builder.
    engine::Ref<engine::AudioSource> EfxSource;          // effects and stars
    engine::Ref<engine::AudioSource> MusicSource;        // music
    engine::Ref<engine::AudioSource> SluvetsSource;      // silenced by the sound switch only
    engine::Ref<engine::AudioSource> WaterStreamSource;  // looping stream
    engine::Ref<engine::AudioSource> WaterFallSource;    // looping waterfall
    engine::Ref<engine::AudioSource> WaterMillSource;    // looping watermill
    engine::Ref<engine::AudioSource> OtherSource;        // wind and win jingle

    // Clips.
    using Clip = std::shared_ptr<engine::AudioClip>;
    std::vector<Clip> SluvetTapClips;
    Clip SluvetFinishRotateSound;
    std::array<Clip, 3> StarClips;
    Clip WaterStreamClip;
    Clip WaterFallClip;
    Clip WaterMillClip;
    Clip WinGameClip;
    Clip WindShrtClip;
    Clip LockedLevelClip;
    Clip GameMusic;
    Clip MenuMusic;  // replaced by "Music/main" once it has loaded

    // Whether these preferences let the music be heard: the sound switch and the music both on.
    static bool MusicHeard(const engine::Preferences& prefs);
    // The "sound" preference: on unless it holds something other than 1.
    bool soundOn() const;
    void SetSoundOn(bool on);

    void PlaySound(AudioClipEnum clipEnum);
    // The settings' music and sound effects, each on unless its preference holds 0; both under
    // the sound switch.
    bool musicOn() const;
    bool effectsOn() const;
    void SetMusicOn(bool on);
    void SetEffectsOn(bool on);
    // Toggles the sound switch and answers the new state.
    bool SoundOnOff();
    // Fades out the water stream, water mill and waterfall.
    void StopEfxAudioSources();
    // Plays one of the clips, chosen uniformly, on EfxSource.
    void RandomizeSfx(const std::vector<Clip>& clips);
    engine::TaskHandle PlayClipAndFade(Clip clip, AudioFade fadeState,
                                       engine::Ref<engine::AudioSource> source, bool loop,
                                       float maxVolume, float fadeSpeed);
    // The tap variants are chosen by a seeded generator so that runs repeat exactly.
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

    // Handlers of the scene controller's BeforeSceneUnload and AfterSceneLoad.
    void OnBeforeSceneUnload(const std::string& sceneName);
    void OnAfterSceneLoad(const std::string& sceneName);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Task FadeIn(Clip clip, engine::Ref<engine::AudioSource> source, bool loop,
                        float maxVolume, float fadeSpeed);
    engine::Task FadeOut(engine::Ref<engine::AudioSource> source, float fadeSpeed);
    engine::Task LoadMenuMusic();

    void PlayOneShot(AudioClipEnum clipEnum, const engine::Ref<engine::AudioSource>& source,
                     const Clip& clip, float volume);
    engine::TaskHandle PlayLoop(AudioClipEnum clipEnum,
                                const engine::Ref<engine::AudioSource>& source, const Clip& clip,
                                float maxVolume, float fadeSpeed);
    void PlayMusic(AudioClipEnum clipEnum, const Clip& clip, float maxVolume);
    void SubscribeToSceneChanges(bool subscribe);
    static void FoldSoundSwitchIntoParts();
    static void Announce(AudioClipEnum clipEnum);
    // Stops a source at the end of its fade-out and says so in the event log.
    void StopAndAnnounce(engine::AudioSource& source);

    engine::TaskHandle waterFallFadeOutTask_;
    // The request whose sound each source plays, for the line that says it stopped.
    std::map<const engine::AudioSource*, AudioClipEnum> startedBy_;
    bool subscribed_ = false;
    engine::TaskHandle musicTask_;
    std::mt19937 random_{0x5eedu};
};

}  // namespace aqueduct
