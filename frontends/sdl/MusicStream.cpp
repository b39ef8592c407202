// MusicStream: streams one long clip (the music) to the sound device as it plays.

#include "frontends/sdl/MusicStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Pcm16.h"

namespace desktop {

// The sound device pulls the music: Feed turns its byte count into frames, and Fill reads the clip
// at a fractional position, blends neighbouring frames and writes device samples. The control
// methods change the same state under the mutex, so a change falls between two buffers, never
// inside one. Rate and channel count are at least 1, which keeps the divisions valid, and are
// constant, so Feed reads them without the lock.
MusicStream::MusicStream(int deviceRate, int deviceChannels)
    : rate_(std::max(1, deviceRate)), channels_(std::max(1, deviceChannels)) {}

void MusicStream::Start(std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    // A clip that renders on first use renders here, on the caller's thread, not in the
    // device's call-back.
    if (clip)
        clip->samples.get();
    // Locking only after the samples are ready keeps the device from waiting on a slow render.
    const std::lock_guard lock(mutex_);
    clip_ = std::move(clip);
    position_ = 0.0;
    loop_ = loop;
    ended_ = false;
}

void MusicStream::Stop() {
    std::shared_ptr<const engine::AudioClip> released;
    {
        const std::lock_guard lock(mutex_);
        released = std::move(clip_);
    }
    // The clip (perhaps its last owner) goes here, on the game's thread, outside the lock.
}

void MusicStream::SetVolume(float volume) {
    const std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool MusicStream::playing() const {
    const std::lock_guard lock(mutex_);
    return clip_ && !ended_;
}

// The pointer carries no ownership; the clip may go after Stop or another Start unless someone
// else holds it.
const engine::AudioClip* MusicStream::clip() const {
    const std::lock_guard lock(mutex_);
    return clip_.get();
}

// Needs clip_ set and the mutex already held; it cannot lock again, as std::mutex is not
// recursive. Device channels beyond the clip's repeat its last one, so mono reaches both speakers.
float MusicStream::SampleAt(std::size_t frame, int deviceChannel) const {
    const int channels = std::max(1, clip_->channels);
    const auto channel = static_cast<std::size_t>(std::min(deviceChannel, channels - 1));
    return engine::Pcm16::ToFloat(
        clip_->samples.get()[frame * static_cast<std::size_t>(channels) + channel]);
}

void MusicStream::Fill(std::int16_t* out, std::size_t frames) {
    const std::lock_guard lock(mutex_);
    const std::size_t outSamples = frames * static_cast<std::size_t>(channels_);
    // Silence goes in first, so the early returns and the rest of a buffer after the clip ends
    // need no further writing.
    std::fill(out, out + outSamples, std::int16_t{0});
    if (!clip_ || ended_ || clip_->sampleRate <= 0)
        return;
    const std::size_t clipFrames =
        clip_->samples.get().size() / static_cast<std::size_t>(std::max(1, clip_->channels));
    if (clipFrames == 0)
        return;
    // A 22050 Hz clip on a 44100 Hz device advances half a clip frame per device frame.
    const double step = static_cast<double>(clip_->sampleRate) / rate_;
    for (std::size_t f = 0; f < frames && !ended_; ++f) {
        const auto i = static_cast<std::size_t>(position_);
        // At the last frame, a loop blends into frame 0 for a smooth seam; otherwise the frame
        // blends with itself, staying in range.
        const std::size_t j = i + 1 < clipFrames ? i + 1 : (loop_ ? 0 : i);
        // Position 10.25 mixes 75 % of frame 10 with 25 % of frame 11.
        const auto t = static_cast<float>(position_ - static_cast<double>(i));
        for (int c = 0; c < channels_; ++c) {
            const float v = (SampleAt(i, c) * (1.0f - t) + SampleAt(j, c) * t) * volume_;
            out[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] =
                engine::Pcm16::FromFloat(v);
        }
        position_ += step;
        // The remainder is kept when looping: with 1000 frames, 1000.5 continues at 0.5, so the
        // loop does not drift.
        if (position_ >= static_cast<double>(clipFrames)) {
            if (loop_)
                position_ = std::fmod(position_, static_cast<double>(clipFrames));
            else
                ended_ = true;
        }
    }
}

void MusicStream::Feed(void* self, Uint8* out, int bytes) {
    auto* stream = static_cast<MusicStream*>(self);
    const auto frameBytes = static_cast<std::size_t>(stream->channels_) * sizeof(std::int16_t);
    stream->Fill(reinterpret_cast<std::int16_t*>(out),
                 static_cast<std::size_t>(bytes) / frameBytes);
}

}  // namespace desktop
