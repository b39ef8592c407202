#pragma once

#include "content/audio/MonoTrack.h"
#include "content/audio/SynthRandom.h"

namespace content {

// The layers that running water is made of, each added into a looping track: a bed of
// filtered noise, small bubbles (a sine whose pitch rises as it dies, the sound of an air
// pocket closing), and splashes (short bursts of noise).
class WaterTexture {
  public:
    struct Band {
        double lowHz;
        double highHz;
    };

    explicit WaterTexture(SynthRandom& random) : random_(random) {}

    void AddNoiseBed(MonoTrack& track, Band band, float gain);
    void AddBubbles(MonoTrack& track, int count, Band pitch, float minGain, float maxGain);
    void AddBubble(MonoTrack& track, std::int64_t start, double startHz, float gain);
    void AddSplashes(MonoTrack& track, int count, float gain);
    void AddSplash(MonoTrack& track, std::int64_t start, double decaySeconds, double brightHz,
                   float gain);
    // Multiplies the track by a slow wave of whole cycles per loop, so the level breathes
    // without breaking the seam.
    static void Swell(MonoTrack& track, int cycles, float depth, double phase);

  private:
    std::int64_t RandomStart(const MonoTrack& track);

    SynthRandom& random_;
};

}  // namespace content
