// KnockSynth: short knocks of wood on stone.

#include "content/audio/KnockSynth.h"

#include <cmath>

#include "content/audio/BandPassFilter.h"
#include "content/audio/DecayingVoice.h"
#include "content/audio/SampleRate.h"
#include "content/audio/SynthRandom.h"

namespace content {

namespace {

// Builds knocks from a description of modes, contact noise and strikes. Tap, Settle and Locked
// each fill in a Knock, and Render turns it into samples by adding a decaying body and a burst of
// filtered noise for each strike to a one-shot track. Random values come from generators with
// fixed or variant-derived seeds, so the order of the draws is part of the sound.
constexpr double kContactSeconds = 0.004;

// Adds the scrape of contact: a few milliseconds of band-limited noise.
void AddContact(MonoTrack& track, std::int64_t start, double centreHz, float gain,
                SynthRandom& random) {
    // Each strike gets a fresh filter, so its noise starts from a silent state.
    BandPassFilter band(centreHz, 1.2, kSampleRate);
    // Three time constants, 12 ms in all: by then the envelope has fallen to e^-3, about 0.05, so
    // stopping there is barely heard.
    const auto frames = static_cast<std::int64_t>(kContactSeconds * kSampleRate * 3);
    const double decayFrames = kContactSeconds * kSampleRate;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const auto envelope = static_cast<float>(std::exp(-frame / decayFrames));
        track.Add(start + frame, band.Process(random.Bipolar()) * envelope * gain);
    }
}

}  // namespace

std::vector<float> KnockSynth::Tap(int variant) {
    static const double kFrequencies[kTapVariants] = {820.0, 930.0, 720.0, 1040.0};
    // The seed uses the unwrapped variant, while the frequency table wraps. Variant 5 shares 930
    // Hz with variant 1 but draws its own detuning and modes.
    SynthRandom random(0x7A9 + static_cast<std::uint64_t>(variant));
    Knock knock;
    // The second remainder keeps negative variants in the table: -1 becomes 3 and picks 1040 Hz.
    knock.frequency = kFrequencies[((variant % kTapVariants) + kTapVariants) % kTapVariants] *
                      random.Range(0.97, 1.03);
    // Braced values are evaluated left to right, so the three draws have a fixed order; moving or
    // adding a draw changes every later one, including the seed below.
    knock.modeRatios = {1.0, random.Range(1.5, 1.7), random.Range(2.3, 2.6),
                        random.Range(3.4, 3.9)};
    knock.modeDecays = {0.045, 0.028, 0.018, 0.010};
    knock.contactHz = random.Range(2600.0, 3600.0);
    knock.contactGain = 2.5f;
    knock.lengthSeconds = 0.18;
    knock.strikes = {{0.0, 1.0f}};
    knock.seed = random.NextBits();
    return Render(knock);
}

std::vector<float> KnockSynth::Settle() {
    Knock knock;
    knock.frequency = 260.0;
    knock.modeRatios = {1.0, 2.1, 3.3};
    knock.modeDecays = {0.07, 0.04, 0.02};
    knock.contactHz = 1200.0;
    knock.contactGain = 1.2f;
    knock.lengthSeconds = 0.3;
    // The second strike comes after 45 ms, while the lowest mode (decay 0.07 s) is still at about
    // half its level, so the two blend.
    knock.strikes = {{0.0, 1.0f}, {0.045, 0.4f}};
    knock.seed = 0x5E771E;
    return Render(knock);
}

std::vector<float> KnockSynth::Locked() {
    Knock knock;
    knock.frequency = 170.0;
    knock.modeRatios = {1.0, 1.9};
    knock.modeDecays = {0.05, 0.025};
    knock.contactHz = 700.0;
    knock.contactGain = 0.6f;
    knock.lengthSeconds = 0.32;
    // After 110 ms the lowest mode (decay 0.05 s) is down to about a tenth, so the strikes are
    // heard apart.
    knock.strikes = {{0.0, 0.8f}, {0.11, 0.6f}};
    knock.seed = 0x10C4ED;
    return Render(knock);
}

// modeDecays needs at least as many entries as modeRatios, because both are read with the same
// index.
std::vector<float> KnockSynth::Render(const Knock& knock) {
    SynthRandom random(knock.seed);
    std::vector<Partial> modes;
    for (std::size_t i = 0; i < knock.modeRatios.size(); ++i) {
        // Levels fall as 1, 1/2, 1/3 and so on, each varied by up to 20 percent: the third mode
        // lands between about 0.27 and 0.4.
        const double level = random.Range(0.8, 1.2) / (1.0 + static_cast<double>(i));
        modes.push_back({knock.modeRatios[i], level, knock.modeDecays[i]});
    }
    const DecayingVoice body(modes, 0.0005, 0.01);
    MonoTrack track(static_cast<std::size_t>(knock.lengthSeconds * kSampleRate), false);
    for (const Strike& strike : knock.strikes) {
        const auto start = static_cast<std::int64_t>(strike.delaySeconds * kSampleRate);
        body.Play(track, start, knock.frequency, strike.gain,
                  knock.lengthSeconds - strike.delaySeconds);
        // The generator runs on from strike to strike, so each contact gets different noise.
        AddContact(track, start, knock.contactHz, knock.contactGain * strike.gain, random);
    }
    return std::move(track.Samples());
}

}  // namespace content
