#pragma once

#include <cstdint>
#include <vector>

#include "content/audio/MonoTrack.h"
#include "content/audio/SampleRate.h"

namespace content {

// One sine partial of a voice: its frequency as a multiple of the note's, its level, and
// the time in which it dies away to 1/e.
struct Partial {
    double ratio;
    double amplitude;
    double decaySeconds;
};

// A struck or plucked sound as a sum of exponentially decaying partials: knocks, bells,
// plucked strings and (with long decays and slow edges) soft pads. Every note has a rising
// edge and a falling edge so that it never starts or stops with a click.
class DecayingVoice {
  public:
    DecayingVoice(std::vector<Partial> partials, double attackSeconds, double releaseSeconds,
                  int sampleRate = kSampleRate);

    void Play(MonoTrack& track, std::int64_t startSample, double frequency, float gain,
              double lengthSeconds) const;
    // One note at unit gain. The buffer is the calling thread's scratch space: it holds the
    // note until this thread renders the next one.
    const std::vector<float>& Render(double frequency, double lengthSeconds) const;

  private:
    float Edge(std::size_t frame, std::size_t frames) const;

    std::vector<Partial> partials_;
    int sampleRate_;
    double highestPartialHz_;
    std::size_t attackFrames_;
    std::size_t releaseFrames_;
};

}  // namespace content
