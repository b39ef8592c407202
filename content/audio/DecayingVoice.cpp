// DecayingVoice: a struck or plucked sound as a sum of exponentially decaying partials.

#include "content/audio/DecayingVoice.h"

#include <algorithm>
#include <cmath>

#include "content/audio/OscillatorBank.h"
#include "content/audio/SampleRate.h"

namespace content {

namespace {

// No partial goes above this, nor near half the sample rate, where it would fold back as an
// audible alias.
constexpr double kHighestPartialHz = 16000.0;
constexpr double kHighestPartialOfRate = 0.45;
// A partial is no longer computed once it has died away below this level (-80 dB).
constexpr double kSilentLevel = 1e-4;

}  // namespace

DecayingVoice::DecayingVoice(std::vector<Partial> partials, double attackSeconds,
                             double releaseSeconds, int sampleRate)
    : partials_(std::move(partials)),
      sampleRate_(sampleRate),
      highestPartialHz_(std::min(kHighestPartialHz, kHighestPartialOfRate * sampleRate)),
      attackFrames_(static_cast<std::size_t>(attackSeconds * sampleRate)),
      releaseFrames_(static_cast<std::size_t>(releaseSeconds * sampleRate)) {}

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
    const std::vector<float>& note = Render(frequency, lengthSeconds);
    track.AddSpan(startSample, note.data(), note.size(), gain);
}

const std::vector<float>& DecayingVoice::Render(double frequency, double lengthSeconds) const {
    const auto frames = static_cast<std::size_t>(lengthSeconds * sampleRate_);
    // One scratch buffer per thread: a fresh buffer for every note would cost more in
    // allocation and page faults than the synthesis itself.
    thread_local std::vector<float> note;
    note.assign(frames, 0.0f);
    OscillatorBank bank;
    std::size_t bankFrames = 0;
    for (const Partial& partial : partials_) {
        const double partialHz = frequency * partial.ratio;
        if (partialHz >= highestPartialHz_ || partial.amplitude <= kSilentLevel) {
            continue;
        }
        const double decayPerFrame = std::exp(-1.0 / (partial.decaySeconds * sampleRate_));
        const auto audibleFrames = static_cast<std::size_t>(
            partial.decaySeconds * sampleRate_ * std::log(partial.amplitude / kSilentLevel));
        bank.Add(partialHz, sampleRate_, partial.amplitude, decayPerFrame);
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
    return note;
}

}  // namespace content
