// The engine's audio sources played through Web Audio.
#include "frontends/web/WebAudioMixer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/core/World.h"

// frontends/web/js/audio.js
extern "C" {
// Mirrors the world's audible sources into Web Audio once per Update. Each source has a Voice that
// remembers the play and the one-shot last handled, so a frame sends the browser only new plays
// and shots besides the volume. Short clips are uploaded whole and reused by id, while long ones
// are fed piece by piece from a Stream. Voices whose source was not seen in the frame are stopped
// and forgotten, and clips that no longer exist are dropped in a periodic sweep. When the audio
// could not be opened, Update and Hold do nothing.
int aq_audio_open();
void aq_audio_close();
int aq_audio_running();
void aq_audio_hold(int hold);
void aq_audio_clip(int clip, const float* samples, int frames, int channels, int rate);
void aq_audio_drop_clip(int clip);
void aq_audio_play(int voice, int clip, int loop, float volume);
void aq_audio_stream(int voice, float volume);
double aq_audio_queued(int voice);
void aq_audio_push(int voice, const float* samples, int frames, int channels, int rate);
void aq_audio_volume(int voice, float volume);
void aq_audio_stop(int voice);
void aq_audio_shot(int clip, float volume);
}

namespace web {
namespace {
// At 60 frames a second, a sweep every 5 seconds.
constexpr std::uint64_t kSweepEveryFrames = 300;
constexpr double kStreamAheadSeconds = 1.0;   // how much music waits in the browser's queue
constexpr double kStreamChunkSeconds = 0.25;  // handed over at a time

bool IsStreamed(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip && clip->LengthSeconds() >= WebAudioMixer::kStreamedSeconds;
}

// A frame is one sample for each channel: 88200 samples in stereo are 44100 frames. A channel
// count below 1 is taken as 1.
std::size_t FrameCount(const engine::AudioClip& clip) {
    return clip.samples.get().size() / static_cast<std::size_t>(std::max(1, clip.channels));
}

float VolumeOf(const engine::AudioSource& source) {
    return source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
}
}  // namespace

WebAudioMixer::WebAudioMixer() : open_(aq_audio_open() != 0) {}

WebAudioMixer::~WebAudioMixer() {
    if (open_)
        aq_audio_close();
}

// Gives the browser's id for a clip, uploading it on first use; 0 means there is nothing to play.
int WebAudioMixer::ClipId(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || FrameCount(*clip) == 0 || clip->sampleRate <= 0)
        return 0;
    Clip& entry = clips_[clip.get()];
    // The map is keyed by address, and a new clip can be allocated where a freed one was. The weak
    // pointer tells them apart, since it no longer locks to the clip it was made from.
    if (entry.id && entry.clip.lock() == clip)
        return entry.id;
    if (entry.id)
        aq_audio_drop_clip(entry.id);
    entry = {clip, nextId_++};
    // The browser takes floats and keeps its own copy; ours lasts only for the hand-over.
    const std::vector<float> samples = engine::Pcm16::ToFloats(clip->samples.get());
    aq_audio_clip(entry.id, samples.data(), static_cast<int>(FrameCount(*clip)),
                  std::max(1, clip->channels), clip->sampleRate);
    return entry.id;
}

void WebAudioMixer::Hold(bool hold) {
    if (open_)
        aq_audio_hold(hold ? 1 : 0);
}

void WebAudioMixer::Update(engine::World& world) {
    if (!open_)
        return;
    // Marking all voices unseen first lets Track mark the live ones, and ForgetUnseen then removes
    // the rest. The order of these three steps matters.
    for (auto& [key, voice] : voices_)
        voice.seen = false;
    for (engine::AudioSource* source : engine::AudioSource::Audible(world))
        Track(*source);
    ForgetUnseen();
    if (++frames_ % kSweepEveryFrames == 0)
        SweepClips();
}

void WebAudioMixer::Track(engine::AudioSource& source) {
    auto [it, added] = voices_.try_emplace(&source);
    Voice& voice = it->second;
    if (!added && voice.source.get() != &source)
        Halt(voice);  // a new source where a destroyed one lived
    // The fresh record also forgets the old source's play and shot ids, which would otherwise be
    // compared with the new source's. It comes after Halt, which still needs the old voice id.
    if (added || voice.source.get() != &source) {
        voice = Voice{};
        voice.source = &source;
        voice.id = nextId_++;
    }
    voice.seen = true;
    UpdateSource(source, voice);
}

void WebAudioMixer::UpdateSource(engine::AudioSource& source, Voice& voice) {
    if (!source.isPlaying())
        Halt(voice);
    else if (source.playId() != voice.playId)
        Start(source, voice);
    // Recorded even if Start chose to stay silent, so a sound skipped before the first gesture is
    // not started late in a later frame.
    voice.playId = source.playId();
    // Runs in the starting frame too, so a new stream gets its first pieces at once. Halt clears
    // the stream, so a stopped source is not fed.
    if (voice.stream)
        Feed(voice);
    if (voice.sounding)
        aq_audio_volume(voice.id, VolumeOf(source));
    PlayNewShots(source, voice);
}

// A new play. Before the player's first gesture the browser holds all sound back, and a sound
// that does not loop would come late, so only loops and the music start then.
void WebAudioMixer::Start(engine::AudioSource& source, Voice& voice) {
    Halt(voice);
    if (!source.loop && !IsStreamed(source.clip) && !aq_audio_running())
        return;
    // Streamed clips bypass ClipId and are never uploaded whole. For others an id of 0 leaves the
    // voice not sounding, so no volume or stop is sent for it.
    if (IsStreamed(source.clip)) {
        voice.stream = std::make_unique<Stream>(Stream{source.clip, 0, source.loop, false});
        aq_audio_stream(voice.id, VolumeOf(source));
        voice.sounding = true;
    } else if (const int clip = ClipId(source.clip)) {
        aq_audio_play(voice.id, clip, source.loop ? 1 : 0, VolumeOf(source));
        voice.sounding = true;
    }
}

// Hands the browser the next pieces of the streamed clip, as floats, until a little is waiting
// ahead.
void WebAudioMixer::Feed(Voice& voice) {
    Stream& stream = *voice.stream;
    const engine::AudioClip& clip = *stream.clip;
    const std::size_t total = FrameCount(clip);
    const auto channels = static_cast<std::size_t>(std::max(1, clip.channels));
    // At 44100 Hz a piece is 11025 frames, so filling an empty queue to one second takes about
    // four pieces.
    const auto chunk = static_cast<std::size_t>(kStreamChunkSeconds * clip.sampleRate);
    std::vector<float> samples;
    while (!stream.ended && aq_audio_queued(voice.id) < kStreamAheadSeconds) {
        samples.clear();
        for (std::size_t f = 0; f < chunk && !stream.ended; ++f) {
            const std::int16_t* frame = clip.samples.get().data() + stream.frame * channels;
            std::transform(frame, frame + channels, std::back_inserter(samples),
                           engine::Pcm16::ToFloat);
            // A looping stream wraps within a piece, so the join has no gap. A stream that does
            // not loop ends here, and its last piece may be shorter.
            if (++stream.frame == total) {
                stream.frame = 0;
                stream.ended = !stream.loop;
            }
        }
        aq_audio_push(voice.id, samples.data(), static_cast<int>(samples.size() / channels),
                      static_cast<int>(channels), clip.sampleRate);
    }
}

void WebAudioMixer::PlayNewShots(engine::AudioSource& source, Voice& voice) {
    for (const auto& shot : source.oneShots()) {
        // The source can still list shots from earlier frames. Ids are taken to rise in list
        // order, so the highest one handled marks where the new ones begin.
        if (shot.id <= voice.lastShotId)
            continue;
        // Set before the mute and running checks, so a shot that falls in a silent time is dropped
        // instead of sounding later.
        voice.lastShotId = shot.id;
        if (source.mute || !aq_audio_running())
            continue;
        // The product is clamped, not its factors: volume 0.8 with scale 1.5 gives 1.2 and plays
        // at 1. A shot has no voice, so Halt does not stop it.
        if (const int clip = ClipId(shot.clip))
            aq_audio_shot(clip, std::clamp(source.volume * shot.volumeScale, 0.0f, 1.0f));
    }
}

void WebAudioMixer::Halt(Voice& voice) {
    if (voice.sounding)
        aq_audio_stop(voice.id);
    // Resetting both makes a second Halt harmless, as when Start halts a voice that is already
    // silent.
    voice.sounding = false;
    voice.stream.reset();
}

void WebAudioMixer::ForgetUnseen() {
    std::erase_if(voices_, [this](auto& item) {
        if (item.second.seen)
            return false;
        // The browser's voice must be stopped before the entry goes, because its id is kept
        // nowhere else.
        Halt(item.second);
        return true;
    });
}

// The map holds clips weakly and does not keep them alive, so the browser's copy can outlast the
// clip until this sweep.
void WebAudioMixer::SweepClips() {
    std::erase_if(clips_, [](const auto& item) {
        if (!item.second.clip.expired())
            return false;
        aq_audio_drop_clip(item.second.id);
        return true;
    });
}

}  // namespace web
