// AudioMixer: plays the engine's audio sources through SDL2_mixer.

#include "frontends/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace desktop {
namespace {
// Keeps one Voice for each audible source and brings it in line with that source every frame, on a
// mixer channel or, for long clips, on the single music stream. Voices whose source was not met in
// a frame are halted and dropped. The mixer reads converted samples in place, so a chunk must stay
// in chunks_ while a channel plays it. Voices and one-shots draw on the same channels, so a
// channel number alone does not prove ownership. streamOwner_ points into voices_, which works
// because unordered_map never moves its elements.
constexpr int kMixChannels = 32;
// At 60 frames a second this is one sweep every 5 seconds.
constexpr std::uint64_t kSweepEveryFrames = 300;

// Out-of-range volumes are clamped first; 0.5 becomes 64 of the mixer's 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip resampled (linearly) to the device rate and spread over its channels.
std::vector<std::int16_t> Convert(const engine::AudioClip& clip, int frequency, int channels) {
    const int sourceChannels = std::max(1, clip.channels);
    const std::vector<std::int16_t>& samples = clip.samples.get();
    const std::size_t sourceFrames = samples.size() / static_cast<std::size_t>(sourceChannels);
    if (sourceFrames == 0 || clip.sampleRate <= 0)
        return {};
    // Source frames per output frame: 22050 Hz on a 44100 Hz device gives 0.5, so 1000 frames
    // become 2000.
    const double step = static_cast<double>(clip.sampleRate) / frequency;
    const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) / step);
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
    const auto sample = [&](std::size_t frame, int channel) {
        // Device channels beyond the clip's own repeat its last one, so a mono clip sounds on both
        // sides.
        const int c = std::min(channel, sourceChannels - 1);
        return engine::Pcm16::ToFloat(samples[frame * static_cast<std::size_t>(sourceChannels) +
                                              static_cast<std::size_t>(c)]);
    };
    for (std::size_t f = 0; f < frames; ++f) {
        const double at = static_cast<double>(f) * step;
        const auto i = std::min(static_cast<std::size_t>(at), sourceFrames - 1);
        // At step 0.5, output frame 3 lies at 1.5, halfway between source frames 1 and 2. The last
        // source frame blends with itself instead of reading past the end.
        const auto j = std::min(i + 1, sourceFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < channels; ++c) {
            out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                engine::Pcm16::FromFloat(sample(i, c) * (1.0f - t) + sample(j, c) * t);
        }
    }
    return out;
}
}  // namespace

AudioMixer::AudioMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Info(std::string("no audio device, playing silently: ") + Mix_GetError());
        // Released here because the destructor does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than asked for; clips are
    // converted to these real values.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    Mix_AllocateChannels(kMixChannels);
    if (format == AUDIO_S16SYS) {
        music_ = std::make_unique<MusicStream>(frequency_, channels_);
        Mix_HookMusic(&MusicStream::Feed, music_.get());
    }
    open_ = true;
}

AudioMixer::~AudioMixer() {
    if (!open_)
        return;
    // Sound stops before its data goes: first the hook that reads music_, then the channels that
    // read the chunks' samples.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
        Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by address, and a new clip may land where a dead one was. The weak pointer
// tells them apart, and a stale entry is freed and converted anew. Null means there is nothing to
// play.
Mix_Chunk* AudioMixer::ChunkFor(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return nullptr;
    auto found = chunks_.find(clip.get());
    if (found != chunks_.end() && found->second.clip.lock() == clip)
        return found->second.chunk;
    if (found != chunks_.end()) {
        Mix_FreeChunk(found->second.chunk);
        chunks_.erase(found);
    }
    Chunk entry{clip, Convert(*clip, frequency_, channels_), nullptr};
    if (entry.samples.empty())
        return nullptr;
    entry.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                          static_cast<Uint32>(entry.samples.size() * sizeof(std::int16_t)));
    if (!entry.chunk)
        return nullptr;
    Mix_Chunk* chunk = entry.chunk;
    // Moving the entry keeps the vector's buffer in place, so the pointer the mixer chunk holds to
    // the samples stays valid.
    chunks_.emplace(clip.get(), std::move(entry));
    return chunk;
}

// A finished channel can be handed to another sound. If channel 5 now plays a one-shot of another
// clip, the number still fits but the chunk does not, and the voice must leave it alone.
bool AudioMixer::Owns(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) &&
           Mix_GetChunk(voice.channel) == voice.chunk;
}

const engine::AudioClip* AudioMixer::streamedClip() const {
    return music_ && streamOwner_ ? music_->clip() : nullptr;
}

bool AudioMixer::IsStreamed(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip && clip->LengthSeconds() >= kStreamedSeconds;
}

// Stops the stream only if this voice still has it, so a source that lost the stream cannot
// silence its successor. The play id is left alone, so halting does not look like a new play.
void AudioMixer::Halt(Voice& voice) {
    if (voice.streamed && streamOwner_ == &voice) {
        music_->Stop();
        streamOwner_ = nullptr;
    }
    voice.streamed = false;
    if (Owns(voice))
        Mix_HaltChannel(voice.channel);
    voice.channel = -1;
    voice.chunk = nullptr;
}

void AudioMixer::UpdateStreamed(engine::AudioSource& source, Voice& voice) {
    // Only a new play takes the stream; a source that another one took it from stays quiet.
    if (source.playId() != voice.playId) {
        Halt(voice);
        music_->Start(source.clip, source.loop);
        voice.streamed = true;
        streamOwner_ = &voice;
    }
    voice.playId = source.playId();
    if (streamOwner_ == &voice)
        music_->SetVolume(source.mute ? 0.0f : source.volume);
}

void AudioMixer::UpdateSource(engine::AudioSource& source, Voice& voice) {
    if (source.isPlaying() && music_ && IsStreamed(source.clip)) {
        UpdateStreamed(source, voice);
        PlayNewShots(source, voice);
        return;
    }
    // A voice that was streamed has no channel, so both branches below halt it first.
    if (!source.isPlaying()) {
        Halt(voice);
    } else if (source.playId() != voice.playId || !Owns(voice)) {
        // A new Play, or a looping clip whose channel was lost: start from the source's time.
        const bool restart = source.playId() != voice.playId;
        Halt(voice);
        voice.chunk = ChunkFor(source.clip);
        // A clip that ran to its end without looping arrives here with the same play id and stays
        // silent.
        if (voice.chunk && (restart || source.loop))
            voice.channel = Mix_PlayChannel(-1, voice.chunk, source.loop ? -1 : 0);
    }
    // Recorded even if no channel was free: a single play is then dropped, while a looping one is
    // tried again next frame because Owns fails.
    voice.playId = source.playId();
    if (voice.channel >= 0)
        Mix_Volume(voice.channel, source.mute ? 0 : MixVolume(source.volume));
    PlayNewShots(source, voice);
}

void AudioMixer::PlayNewShots(engine::AudioSource& source, Voice& voice) {
    for (const auto& shot : source.oneShots()) {
        if (shot.id <= voice.lastShotId)
            continue;
        // Noted before the mute test, so shots fired while muted are dropped and not played late.
        // Ids must rise along the list, as anything at or below the highest one seen is skipped.
        voice.lastShotId = shot.id;
        if (source.mute)
            continue;
        if (Mix_Chunk* chunk = ChunkFor(shot.clip)) {
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            // A shot's volume is set once, and its channel is not remembered, so halting the voice
            // lets it ring out.
            if (channel >= 0)
                Mix_Volume(channel, MixVolume(source.volume * shot.volumeScale));
        }
    }
}

void AudioMixer::Update(engine::World& world) {
    if (!open_)
        return;
    for (auto& [key, voice] : voices_)
        voice.seen = false;
    for (engine::AudioSource* source : engine::AudioSource::Audible(world)) {
        auto [it, added] = voices_.try_emplace(source);
        if (!added && it->second.source.get() != source)
            Halt(it->second);  // a new source where a destroyed one lived
        // A fresh voice also forgets the old play and shot ids, which would otherwise suppress the
        // new source's sounds.
        if (added || it->second.source.get() != source)
            it->second = Voice{source};
        it->second.seen = true;
        UpdateSource(*source, it->second);
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // Must come before the erase, or streamOwner_ could be left pointing at a voice that no
        // longer exists.
        Halt(it->second);
        it = voices_.erase(it);
    }
    if (++frames_ % kSweepEveryFrames == 0)
        SweepChunks();
}

void AudioMixer::SweepChunks() {
    std::erase_if(chunks_, [](auto& item) {
        if (!item.second.clip.expired())
            return false;
        // A chunk still sounding on some channel is halted before its samples go.
        for (int c = 0; c < kMixChannels; ++c)
            if (Mix_GetChunk(c) == item.second.chunk && Mix_Playing(c))
                Mix_HaltChannel(c);
        // This frees only the mixer's chunk record; the samples belong to the entry's vector and
        // go when the entry is erased.
        Mix_FreeChunk(item.second.chunk);
        return true;
    });
}

}  // namespace desktop
