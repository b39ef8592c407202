// StereoTrack: an interleaved stereo loop that voices add into, channel by channel.

#include "content/audio/StereoTrack.h"

#include "content/audio/WrappedRuns.h"

namespace content {

StereoTrack::StereoTrack(std::size_t frames) : samples_(frames * 2, 0.0f) {}

void StereoTrack::AddSpan(int channel, std::int64_t frame, const float* values, std::size_t count,
                          float gain) {
    // A span crossing the end arrives as several runs: position is where a run lands in the loop,
    // done is how many values earlier runs used. Frame -100 in a loop of 1000 begins at 900 and
    // continues at 0 after 100 values.
    ForEachWrappedRun(static_cast<std::int64_t>(Frames()), frame, count,
                      [&](std::size_t position, std::size_t done, std::size_t run) {
                          // Frame 10 on the right is sample 21; stepping by two leaves the other
                          // channel alone.
                          float* target = samples_.data() + 2 * position + channel;
                          for (std::size_t i = 0; i < run; ++i) {
                              target[2 * i] += values[done + i] * gain;
                          }
                      });
}

// Layers made for this mix have its length, so they line up frame for frame.
void StereoTrack::AddMono(const MonoTrack& track, float leftGain, float rightGain) {
    AddSpan(kLeft, 0, track.Samples().data(), track.Length(), leftGain);
    AddSpan(kRight, 0, track.Samples().data(), track.Length(), rightGain);
}

// The runs are counted in frames, so the two samples of a frame never straddle the seam.
void StereoTrack::AddTrack(const StereoTrack& other, std::int64_t offset) {
    const std::vector<float>& source = other.Samples();
    ForEachWrappedRun(static_cast<std::int64_t>(Frames()), offset, other.Frames(),
                      [&](std::size_t position, std::size_t done, std::size_t run) {
                          float* target = samples_.data() + 2 * position;
                          const float* from = source.data() + 2 * done;
                          // A run of 50 frames covers 100 samples, left and right together.
                          for (std::size_t i = 0; i < 2 * run; ++i) {
                              target[i] += from[i];
                          }
                      });
}

}  // namespace content
