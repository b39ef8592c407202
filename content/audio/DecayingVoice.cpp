#include "content/audio/DecayingVoice.h"

#include <algorithm>
#include <cmath>

#include "content/audio/OscillatorBank.h"
#include "content/audio/SampleRate.h"

namespace content {

namespace {

// Partials above this would fold back as audible aliases.
constexpr double kHighestPartialHz = 16000.0;
// A partial is no longer computed once it has died away below this level (-80 dB).
constexpr double kSilentLevel = 1e-4;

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
    // One scratch buffer per thread: a fresh buffer for every note would cost more in
    // allocation and page faults than the synthesis itself.
    thread_local std::vector<float> note;
    note.assign(frames, 0.0f);
    OscillatorBank bank;
    std::size_t bankFrames = 0;
    for (const Partial& partial : partials_) {
        const double partialHz = frequency * partial.ratio;
        if (partialHz >= kHighestPartialHz || partial.amplitude <= kSilentLevel) {
            continue;
        }
        const double decayPerFrame = std::exp(-1.0 / (partial.decaySeconds * kSampleRate));
        const auto audibleFrames = static_cast<std::size_t>(
            partial.decaySeconds * kSampleRate * std::log(partial.amplitude / kSilentLevel));
        bank.Add(partialHz, kSampleRate, partial.amplitude, decayPerFrame);
        bankFrames = std::max(bankFrames, std::min(frames, audibleFrames));
        if (bank.Full()) {
            bank.Render(note.data(), bankFrames);
            bank = OscillatorBank();
            bankFrames = 0;
        }
    }
    if (!bank.Empty()) {
        bank.Render(note.data(), bankFrames);
    }
    const std::size_t rising = std::min(attackFrames_, frames);
    const std::size_t falling = std::min(releaseFrames_, frames);
    for (std::size_t frame = 0; frame < rising; ++frame) {
        note[frame] *= Edge(frame, frames);
    }
    for (std::size_t frame = std::max(rising, frames - falling); frame < frames; ++frame) {
        note[frame] *= Edge(frame, frames);
    }
    track.AddSpan(startSample, note.data(), frames, gain);
}

}  // namespace content
