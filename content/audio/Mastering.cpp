// Mastering: the last steps every rendered sound goes through.

#include "content/audio/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/SampleRate.h"
#include "engine/audio/Pcm16.h"

namespace content {

// Brings rendered float buffers to their final level and packs them into clips. Channels are
// interleaved, with channel c of frame f at f * channels + c, and channels must be at least 1
// because frame counts divide by it. The two Finish functions own their buffer and run the steps
// in place; scaling comes last, so the peak it sets is not changed by an earlier step.
void Mastering::RemoveDc(std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // A buffer with fewer samples than channels has no whole frame, and the mean below would
    // divide by zero.
    if (frames == 0) {
        return;
    }
    // Each channel loses its own mean. Offsets of 0.1 on the left and -0.1 on the right would
    // cancel in a shared mean and stay in the sound.
    for (int channel = 0; channel < channels; ++channel) {
        // Summing in double keeps small samples from being rounded away against a large running
        // total.
        double sum = 0.0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
             i += static_cast<std::size_t>(channels)) {
            sum += samples[i];
        }
        const auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
             i += static_cast<std::size_t>(channels)) {
            samples[i] -= mean;
        }
    }
}

float Mastering::Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Mastering::ScaleToPeak(std::vector<float>& samples, float targetPeak) {
    const float peak = Peak(samples);
    // Silence has no gain that would reach the target, so it is left as it is.
    if (peak <= 0.0f) {
        return;
    }
    // One gain serves all channels, which keeps their balance: a peak of 0.5 with a target of 0.8
    // gives 1.6 everywhere.
    const float gain = targetPeak / peak;
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Mastering::FadeEdges(std::vector<float>& samples, int channels, double fadeInSeconds,
                          double fadeOutSeconds) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // Both fades are capped at the buffer's length so that they never index outside it. In a short
    // sound they may overlap, and the gains then multiply.
    const auto fadeIn = std::min(frames, static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    auto raisedCosine = [](std::size_t step, std::size_t steps) {
        // Over four steps the gains are 0, 0.15, 0.5 and 0.85; full gain starts with the first
        // frame after the fade. A fade of zero frames never gets here, so steps is not zero.
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * step / steps));
    };
    for (std::size_t frame = 0; frame < fadeIn; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            samples[frame * channels + channel] *= raisedCosine(frame, fadeIn);
        }
    }
    for (std::size_t step = 0; step < fadeOut; ++step) {
        // Counted back from the end, so the last frame gets gain 0.
        const std::size_t frame = frames - 1 - step;
        for (int channel = 0; channel < channels; ++channel) {
            samples[frame * channels + channel] *= raisedCosine(step, fadeOut);
        }
    }
}

std::shared_ptr<engine::AudioClip> Mastering::FinishLoop(std::string name, int channels,
                                                         std::vector<float> samples,
                                                         float targetPeak, int sampleRate) {
    // DC goes first because removing it moves the peak: samples from -0.2 to 0.6 with a mean of
    // 0.2 end up between -0.4 and 0.4.
    RemoveDc(samples, channels);
    ScaleToPeak(samples, targetPeak);
    return MakeClip(std::move(name), channels, std::move(samples), sampleRate);
}

std::shared_ptr<engine::AudioClip> Mastering::FinishOneShot(std::string name,
                                                            std::vector<float> samples,
                                                            float targetPeak, double fadeInSeconds,
                                                            double fadeOutSeconds) {
    RemoveDc(samples, 1);
    // Fading must follow DC removal, since subtracting a mean afterwards would lift the silent
    // edges off zero. It precedes scaling because a fade can lower the peak.
    FadeEdges(samples, 1, fadeInSeconds, fadeOutSeconds);
    ScaleToPeak(samples, targetPeak);
    return MakeClip(std::move(name), 1, std::move(samples), kSampleRate);
}

// The clip keeps 16-bit samples; the float buffer is this function's own and goes with it.
std::shared_ptr<engine::AudioClip> Mastering::MakeClip(std::string name, int channels,
                                                       std::vector<float> samples, int sampleRate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    // The rate is only recorded and nothing is resampled, so it must be the rate the samples were
    // rendered at.
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples = engine::Pcm16::FromFloats(samples);
    return clip;
}

}  // namespace content
