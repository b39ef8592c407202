// WaterTexture: the layers that running water is made of, each added into a looping track.

#include "content/audio/WaterTexture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/LoopFilter.h"
#include "content/audio/OnePoleFilter.h"
#include "content/audio/SampleRate.h"

namespace content {

// Draws one random value per track sample, then shapes the noise to the band. The filters assume
// kSampleRate, so the track must be meant for that rate.
void WaterTexture::AddNoiseBed(MonoTrack& track, Band band, float gain) {
    std::vector<float> noise(track.Length());
    for (float& sample : noise) {
        sample = random_.Bipolar();
    }
    // Two smoothers in a row cut the highs more steeply than one; each needs its own object
    // because a filter carries state from sample to sample.
    OnePoleFilter smooth1(band.highHz, kSampleRate);
    OnePoleFilter smooth2(band.highHz, kSampleRate);
    OnePoleFilter rumble(band.lowHz, kSampleRate);
    LoopFilter::LowPass(noise, smooth1);
    LoopFilter::LowPass(noise, smooth2);
    LoopFilter::HighPass(noise, rumble);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        track.Add(static_cast<std::int64_t>(i), noise[i] * gain);
    }
}

void WaterTexture::AddBubbles(MonoTrack& track, int count, Band pitch, float minGain,
                              float maxGain) {
    // Drawing on a log scale spreads the pitches evenly by interval rather than by hertz: for 350
    // to 1800 Hz half the bubbles fall below about 794 Hz, not 1075. The low end must be above
    // zero.
    const double lowLog = std::log(pitch.lowHz);
    const double highLog = std::log(pitch.highHz);
    for (int i = 0; i < count; ++i) {
        const std::int64_t start = RandomStart(track);
        const double startHz = std::exp(random_.Range(lowLog, highLog));
        AddBubble(track, start, startHz, static_cast<float>(random_.Range(minGain, maxGain)));
    }
}

void WaterTexture::AddBubble(MonoTrack& track, std::int64_t start, double startHz, float gain) {
    // Smaller bubbles ring higher and die sooner.
    const double decaySeconds = random_.Range(0.006, 0.014) * std::sqrt(600.0 / startHz);
    // Dividing by the decay time ties the glide to the bubble's life: the pitch climbs 10 to 50
    // percent of its starting value per decay time, whether the bubble is short or long.
    const double rise = random_.Range(0.1, 0.5) / decaySeconds;
    // After five decay times the level is under 1 percent, so the cut is hardly heard. A decay of
    // 0.01 seconds gives 2205 frames.
    const auto frames = static_cast<std::size_t>(decaySeconds * 5.0 * kSampleRate);
    const double attackFrames = 0.0004 * kSampleRate;
    const double decayPerFrame = std::exp(-1.0 / (decaySeconds * kSampleRate));
    // The pitch glides, so the sine is a rotating phasor whose step is retuned every few
    // samples (and its length kept at 1) instead of a call to sin per sample.
    constexpr std::size_t kRetuneEvery = 16;
    std::vector<float> bubble(frames);
    // The phasor starts at angle zero, so its imaginary part, used as the output, begins at 0.
    double re = 1.0, im = 0.0, stepRe = 1.0, stepIm = 0.0;
    double envelope = 1.0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // True on frame 0, so the real step is in place before the first rotation.
        if (frame % kRetuneEvery == 0) {
            const double seconds = static_cast<double>(frame) / kSampleRate;
            const double step =
                2.0 * std::numbers::pi * startHz * (1.0 + rise * seconds) / kSampleRate;
            stepRe = std::cos(step);
            stepIm = std::sin(step);
            // Rounding slowly changes the phasor's length, which would alter the loudness;
            // dividing by it brings the length back to 1.
            const double length = std::hypot(re, im);
            re /= length;
            im /= length;
        }
        const double attack = std::min(1.0, static_cast<double>(frame) / attackFrames);
        bubble[frame] = static_cast<float>(im * envelope * attack);
        // Held apart because the new imaginary part still needs the old real part.
        const double nextRe = re * stepRe - im * stepIm;
        im = re * stepIm + im * stepRe;
        re = nextRe;
        envelope *= decayPerFrame;
    }
    track.AddSpan(start, bubble.data(), bubble.size(), gain);
}

// The random factor scales the given gain: 0.8 yields splashes between 0.32 and 0.8.
void WaterTexture::AddSplashes(MonoTrack& track, int count, float gain) {
    for (int i = 0; i < count; ++i) {
        AddSplash(track, RandomStart(track), random_.Range(0.03, 0.12),
                  random_.Range(1500.0, 4500.0),
                  static_cast<float>(random_.Range(0.4, 1.0)) * gain);
    }
}

void WaterTexture::AddSplash(MonoTrack& track, std::int64_t start, double decaySeconds,
                             double brightHz, float gain) {
    // Two smoothing stages: one alone leaves a harsh hiss far above the splash's colour.
    OnePoleFilter tone(brightHz, kSampleRate);
    OnePoleFilter softer(brightHz, kSampleRate);
    // Used as a high pass, it takes out the low end below about 200 Hz.
    OnePoleFilter body(200.0, kSampleRate);
    const auto frames = static_cast<std::size_t>(decaySeconds * 5.0 * kSampleRate);
    const double attackFrames = 0.003 * kSampleRate;
    const double decayPerFrame = std::exp(-1.0 / (decaySeconds * kSampleRate));
    std::vector<float> splash(frames);
    double envelope = 1.0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double attack = std::min(1.0, static_cast<double>(frame) / attackFrames);
        // Each noise sample passes through all three filters once, in step with the frames, since
        // their states carry over.
        const float noise = body.HighPass(softer.Process(tone.Process(random_.Bipolar())));
        splash[frame] = noise * static_cast<float>(envelope * attack);
        envelope *= decayPerFrame;
    }
    track.AddSpan(start, splash.data(), splash.size(), gain);
}

// Multiplies the level by 1 - depth to 1 + depth, so 0.3 swings between 0.7 and 1.3. Taking cycles
// as a whole number makes the swell end where it began; a fraction would leave a jump at the seam.
// It affects only what the track already holds.
void WaterTexture::Swell(MonoTrack& track, int cycles, float depth, double phase) {
    auto& samples = track.Samples();
    const double step = 2.0 * std::numbers::pi * cycles / static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1.0f + depth * static_cast<float>(std::sin(phase + step * i));
    }
}

// Uniform stays below 1, so the start falls inside the track.
std::int64_t WaterTexture::RandomStart(const MonoTrack& track) {
    return static_cast<std::int64_t>(random_.Uniform() * static_cast<double>(track.Length()));
}

}  // namespace content
