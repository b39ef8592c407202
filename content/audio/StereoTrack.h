#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/audio/MonoTrack.h"

namespace content {

// An interleaved stereo loop that voices add into, channel by channel. Every frame index
// wraps around the length, so what runs past the end carries on at the start and the loop
// has no seam. Music is mixed straight into one of these: it is the finished clip, with no
// separate layers held beside it.
class StereoTrack {
  public:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    explicit StereoTrack(std::size_t frames);

    // Adds `count` mono samples times `gain` to one channel, from frame `frame` on.
    void AddSpan(int channel, std::int64_t frame, const float* values, std::size_t count,
                 float gain);
    // A mono loop laid into both channels at their own gains.
    void AddMono(const MonoTrack& track, float leftGain, float rightGain);
    // Another stereo loop laid in from frame `offset` on.
    void AddTrack(const StereoTrack& other, std::int64_t offset);

    std::size_t Frames() const { return samples_.size() / 2; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

  private:
    std::vector<float> samples_;
};

}  // namespace content
