// SignalAnalysis: one channel of an interleaved clip.

#include "support/SignalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Pcm16.h"

namespace audio_test {

// Measures sound for tests: Channel picks one channel out of an interleaved clip, and the other
// functions work on the plain samples it returns. For a stereo clip, channel 1 takes samples 1, 3,
// 5 and so on. Mean, Rms and SeamRatio return 0 for empty input.
std::vector<float> Channel(const engine::AudioClip& clip, int channel) {
    std::vector<float> samples;
    const std::vector<std::int16_t>& all = clip.samples.get();
    for (std::size_t i = static_cast<std::size_t>(channel); i < all.size();
         i += static_cast<std::size_t>(clip.channels)) {
        samples.push_back(engine::Pcm16::ToFloat(all[i]));
    }
    return samples;
}

double Mean(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += sample;
    }
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double SeamRatio(const std::vector<float>& samples, std::size_t window) {
    const std::size_t size = samples.size();
    // At most half the clip, so that the steps before and after the seam do not overlap.
    window = std::min(window, size / 2);
    if (window == 0) {
        return 0.0;
    }
    auto wrapped = [&](std::size_t i) { return static_cast<double>(samples[i % size]); };
    double sum = 0.0;
    // Steps ending at size - window + 1 .. size - 1 and 1 .. window, that is all but the seam.
    for (std::size_t i = size - window + 1; i < size + window + 1; ++i) {
        // This is the step across the seam itself, the one being judged.
        if (i % size == 0) {
            continue;
        }
        const double step = wrapped(i) - wrapped(i - 1);
        sum += step * step;
    }
    // With 8 samples and a window of 2, the steps end at 7, 1 and 2: three, which is 2 * 2 - 1.
    const double rms = std::sqrt(sum / static_cast<double>(2 * window - 1));
    const double seam = std::abs(wrapped(0) - wrapped(size - 1));
    // Flat surroundings leave nothing to divide by: a jump then counts as huge, and no jump as 0.
    return rms > 0.0 ? seam / rms : (seam > 0.0 ? 1e9 : 0.0);
}

namespace {

// Needs just two running values per frequency. The power is not normalised, so compare results
// only for the same samples and frame count.
double GoertzelPower(const std::vector<float>& samples, std::size_t frames, double hz,
                     int sampleRate) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / sampleRate);
    double previous = 0.0, older = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        // A Hann window keeps the strong partials from smearing over their neighbours.
        const double window =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / frames);
        const double current = samples[i] * window + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    return previous * previous + older * older - coefficient * previous * older;
}

}  // namespace

double DominantHz(const std::vector<float>& samples, int sampleRate, std::size_t frames,
                  double lowHz, double highHz, double stepHz) {
    frames = std::min(frames, samples.size());
    double bestHz = 0.0;
    double bestPower = -1.0;
    for (double hz = lowHz; hz <= highHz; hz += stepHz) {
        const double power = GoertzelPower(samples, frames, hz, sampleRate);
        // On a tie the lower frequency stays. The start at -1 lets even silence set a result,
        // lowHz; only an empty range returns 0.
        if (power > bestPower) {
            bestPower = power;
            bestHz = hz;
        }
    }
    return bestHz;
}

}  // namespace audio_test
