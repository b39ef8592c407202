// WindSynth: the whoosh of the clouds gathering.

#include "content/audio/WindSynth.h"

#include <cmath>
#include <numbers>

#include "content/audio/BandPassFilter.h"
#include "content/audio/OnePoleFilter.h"
#include "content/audio/SampleRate.h"
#include "content/audio/SynthRandom.h"

namespace content {

namespace {

// Renders two seconds of wind from one stream of noise. Each noise sample goes through both a
// moving band and a fixed low filter, and the sum is scaled by Swell. Swell also drives the band's
// frequency through SweepHz, so pitch and loudness peak together.
constexpr double kSeconds = 2.0;
constexpr double kPeakAt = 0.9;
constexpr int kRetuneEvery = 32;

// Rises smoothly to 1 at kPeakAt and falls back to 0 at the end.
double Swell(double seconds) {
    const double x =
        seconds < kPeakAt ? seconds / kPeakAt : 1.0 - (seconds - kPeakAt) / (kSeconds - kPeakAt);
    // The squared sine is flat at both ends and at the peak, so the level has no kink: 0.45 s
    // gives x = 0.5 and a level of 0.5.
    return std::sin(0.5 * std::numbers::pi * x) * std::sin(0.5 * std::numbers::pi * x);
}

// Runs from 300 Hz in silence to 1200 Hz at the peak; the power holds it back, so half level gives
// about 618 Hz.
double SweepHz(double seconds) {
    return 300.0 + 900.0 * std::pow(Swell(seconds), 1.5);
}

}  // namespace

std::vector<float> WindSynth::Render() {
    SynthRandom random(0x1D);
    BandPassFilter band(SweepHz(0.0), 1.8, kSampleRate);
    OnePoleFilter body(350.0, kSampleRate);
    const auto frames = static_cast<std::size_t>(kSeconds * kSampleRate);
    std::vector<float> wind(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double seconds = static_cast<double>(frame) / kSampleRate;
        if (frame % kRetuneEvery == 0) {
            band.Tune(SweepHz(seconds), 1.8);
        }
        const float noise = random.Bipolar();
        const float whistle = band.Process(noise);
        const float rumble = body.Process(noise) * 1.5f;
        wind[frame] = (whistle + rumble) * static_cast<float>(Swell(seconds));
    }
    return wind;
}

}  // namespace content
