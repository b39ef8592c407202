#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "frontends/sdl/MusicStream.h"

namespace engine {
class World;
class AudioSource;
}  // namespace engine

namespace desktop {

// Plays the engine's audio sources through SDL2_mixer. Each source plays its clip on a channel
// of its own, restarted whenever its play id changes, looping as it says, at its volume (read
// every frame) and halted when it stops, is switched off or goes away; its one-shots play on
// free channels. Short clips are converted to the device format once and kept while they live;
// a clip of kStreamedSeconds or more (the music) is streamed instead, one source at a time: the
// source that starts one last has the stream. Without an audio device everything stays silent.
class AudioMixer {
  public:
    static constexpr double kStreamedSeconds = 8.0;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool open() const { return open_; }
    void Update(engine::World& world);
    // What is being streamed: none, or the clip of the source that has the stream.
    const engine::AudioClip* streamedClip() const;

  private:
    struct Chunk {
        std::weak_ptr<engine::AudioClip> clip;
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t playId = 0;
        std::uint64_t lastShotId = 0;
        bool seen = false;
        bool streamed = false;  // plays through the music stream, not a channel
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<engine::AudioClip>& clip);
    void UpdateSource(engine::AudioSource& source, Voice& voice);
    void UpdateStreamed(engine::AudioSource& source, Voice& voice);
    static bool IsStreamed(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayNewShots(engine::AudioSource& source, Voice& voice);
    bool Owns(const Voice& voice) const;
    void Halt(Voice& voice);
    void SweepChunks();

    bool open_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    std::unordered_map<const engine::AudioClip*, Chunk> chunks_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
    std::unique_ptr<MusicStream> music_;  // none when the device does not take 16-bit samples
    const Voice* streamOwner_ = nullptr;
    std::uint64_t frames_ = 0;
};

}  // namespace desktop
