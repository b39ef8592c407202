#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// One channel of an interleaved clip, as floats in -1 .. 1.
std::vector<float> Channel(const engine::AudioClip& clip, int channel);

double Mean(const std::vector<float>& samples);
double Rms(const std::vector<float>& samples);

// How the jump from the last sample back to the first compares with the steps around it:
// the jump divided by the RMS of the `window` neighbouring steps on each side of the seam.
// A seamless loop gives about 1; a loop cut at the wrong place gives much more.
double SeamRatio(const std::vector<float>& samples, std::size_t window);

// The frequency with the most energy in the first `frames` samples, found by scanning
// lowHz .. highHz in steps of stepHz with the Goertzel filter.
double DominantHz(const std::vector<float>& samples, int sampleRate, std::size_t frames,
                  double lowHz, double highHz, double stepHz);

}  // namespace audio_test
