#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include <SDL.h>

#include "engine/audio/AudioClip.h"

namespace desktop {

// Streams one long clip (the music) to the sound device as it plays: each buffer the device
// asks for is converted from the clip when it is needed (resampled linearly, spread over the
// device's channels, at the set volume), instead of holding a converted copy of the whole
// piece as the short effects do. Start, Stop and SetVolume come from the game's thread, Fill
// from the device's; a lock keeps them apart.
class MusicStream {
  public:
    MusicStream(int deviceRate, int deviceChannels);

    void Start(std::shared_ptr<const engine::AudioClip> clip, bool loop);
    void Stop();
    void SetVolume(float volume);
    // True while a clip is sounding: started, not stopped, and (unless it loops) not run out.
    bool playing() const;
    const engine::AudioClip* clip() const;

    // Fills `frames` frames of interleaved signed 16-bit device samples.
    void Fill(std::int16_t* out, std::size_t frames);
    // The device's call-back, with the stream as `self`.
    static void Feed(void* self, Uint8* out, int bytes);

  private:
    float SampleAt(std::size_t frame, int deviceChannel) const;

    const int rate_;
    const int channels_;
    mutable std::mutex mutex_;
    std::shared_ptr<const engine::AudioClip> clip_;
    double position_ = 0.0;  // in frames of the clip
    bool loop_ = false;
    bool ended_ = false;
    float volume_ = 1.0f;
};

}  // namespace desktop
