#include "content/audio/DecayingVoice.h"

#include <algorithm>
#include <cmath>

#include "content/audio/SampleRate.h"
#include "content/audio/SineOscillator.h"

namespace content {

namespace {

// Partials above this would fold back as audible aliases.
constexpr double kHighestPartialHz = 16000.0;

}  // namespace

DecayingVoice::DecayingVoice(std::vector<Partial> partials, double attackSeconds,
                             double releaseSeconds)
    : partials_(std::move(partials)),
      attackFrames_(static_cast<std::size_t>(attackSeconds * kSampleRate)),
      releaseFrames_(static_cast<std::size_t>(releaseSeconds * kSampleRate)) {}

float DecayingVoice::Edge(std::size_t frame, std::size_t frames) const {
    float edge = 1.0f;
    if (frame < attackFrames_) {
        edge = static_cast<float>(frame) / static_cast<float>(attackFrames_);
    }
    const std::size_t left = frames - frame;
    if (left < releaseFrames_) {
        edge = std::min(edge, static_cast<float>(left) / static_cast<float>(releaseFrames_));
    }
    return edge * edge * (3.0f - 2.0f * edge);
}

void DecayingVoice::Play(MonoTrack& track, std::int64_t startSample, double frequency, float gain,
                         double lengthSeconds) const {
    const auto frames = static_cast<std::size_t>(lengthSeconds * kSampleRate);
    std::vector<float> note(frames, 0.0f);
    for (const Partial& partial : partials_) {
        const double partialHz = frequency * partial.ratio;
        if (partialHz >= kHighestPartialHz) {
            continue;
        }
        SineOscillator oscillator(partialHz, kSampleRate);
        double envelope = partial.amplitude;
        const double decayPerFrame = std::exp(-1.0 / (partial.decaySeconds * kSampleRate));
        for (float& sample : note) {
            sample += static_cast<float>(oscillator.Next() * envelope);
            envelope *= decayPerFrame;
        }
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        track.Add(startSample + static_cast<std::int64_t>(frame),
                  note[frame] * gain * Edge(frame, frames));
    }
}

}  // namespace content
