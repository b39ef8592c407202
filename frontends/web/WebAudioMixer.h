#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
class AudioSource;
}  // namespace engine

namespace web {

// Plays the engine's audio sources through the page's Web Audio context, as the window's mixer
// does through SDL2_mixer: each source on a voice of its own, restarted whenever its play id
// changes, looping as it says, at its volume (read every frame), stopped when it stops, is
// switched off or goes away; its one-shots on voices of their own. Short clips are handed to the
// browser once and kept while they live; a clip of kStreamedSeconds or more (the music) is
// streamed instead, a little ahead of the moment it is heard. Browsers start sound only after
// the player's first gesture: until then, loops and the music wait and one-off sounds are
// dropped. Without Web Audio everything stays silent.
class WebAudioMixer {
  public:
    static constexpr double kStreamedSeconds = 8.0;

    WebAudioMixer();
    ~WebAudioMixer();
    WebAudioMixer(const WebAudioMixer&) = delete;
    WebAudioMixer& operator=(const WebAudioMixer&) = delete;

    void Update(engine::World& world);
    // Holds every sound where it is (the page is hidden), or lets it go on.
    void Hold(bool hold);

  private:
    struct Clip {
        std::weak_ptr<engine::AudioClip> clip;
        int id = 0;
    };
    struct Stream {
        std::shared_ptr<const engine::AudioClip> clip;
        std::size_t frame = 0;  // the next frame of the clip to hand over
        bool loop = false;
        bool ended = false;
    };
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        int id = 0;
        std::uint64_t playId = 0;
        std::uint64_t lastShotId = 0;
        bool seen = false;
        bool sounding = false;
        std::unique_ptr<Stream> stream;  // set while the voice streams its clip
    };

    int ClipId(const std::shared_ptr<engine::AudioClip>& clip);
    void Track(engine::AudioSource& source);
    void UpdateSource(engine::AudioSource& source, Voice& voice);
    void Start(engine::AudioSource& source, Voice& voice);
    void Feed(Voice& voice);
    void PlayNewShots(engine::AudioSource& source, Voice& voice);
    void Halt(Voice& voice);
    void ForgetUnseen();
    void SweepClips();

    bool open_ = false;
    int nextId_ = 1;
    std::unordered_map<const engine::AudioClip*, Clip> clips_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
    std::uint64_t frames_ = 0;
};

}  // namespace web
