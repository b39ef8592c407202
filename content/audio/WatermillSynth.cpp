// WatermillSynth: the watermill's loop.

#include "content/audio/WatermillSynth.h"

#include <cmath>
#include <numbers>

#include "content/audio/DecayingVoice.h"
#include "content/audio/SampleRate.h"
#include "content/audio/WaterTexture.h"

namespace content {

namespace {

// Renders one turn of the wheel as a mono loop, adding every layer into a single wrapping track:
// noise bed and bubbles first, then paddle splashes, two creaks and a thump. One seeded generator
// is shared by the water texture and the helpers, so adding, removing or reordering random draws
// changes the sounds rendered after them.
constexpr double kTurnSeconds = 4.0;
constexpr int kPaddles = 8;
constexpr double kCreakStarts[] = {0.2, 2.3};
constexpr double kCreakSeconds = 0.5;
constexpr double kThumpAt = 1.1;

std::int64_t At(double seconds) {
    return static_cast<std::int64_t>(seconds * kSampleRate);
}

void AddPaddles(MonoTrack& track, WaterTexture& water, SynthRandom& random) {
    const double spacing = kTurnSeconds / kPaddles;
    for (int paddle = 0; paddle < kPaddles; ++paddle) {
        // Paddles fall 0.5 s apart, give or take 20 ms. The first can land before zero, down to
        // sample -882, which the wrapping track places at the loop's end.
        const double hit = paddle * spacing + random.Range(-0.02, 0.02);
        water.AddSplash(track, At(hit), random.Range(0.05, 0.08), 3000.0,
                        static_cast<float>(random.Range(0.8, 1.0)));
        for (int bubble = 0; bubble < 6; ++bubble) {
            water.AddBubble(track, At(hit + random.Range(0.01, 0.15)), random.Range(400.0, 1400.0),
                            static_cast<float>(random.Range(0.1, 0.3)));
        }
    }
}

// Stick-slip of wood on wood: a train of small knocks whose rate rises and falls.
void AddCreak(MonoTrack& track, double startSeconds, SynthRandom& random) {
    const DecayingVoice grain({{1.0, 1.0, 0.010}, {2.35, 0.6, 0.007}, {3.6, 0.3, 0.005}}, 0.0005,
                              0.004);
    double seconds = 0.0;
    while (seconds < kCreakSeconds) {
        // Stays non-negative while seconds is below kCreakSeconds, which the square root below
        // relies on.
        const double shape = std::sin(std::numbers::pi * seconds / kCreakSeconds);
        const double rate = 40.0 + 30.0 * shape;
        grain.Play(track, At(startSeconds + seconds), 520.0 * random.Range(0.97, 1.03),
                   static_cast<float>(0.5 * std::sqrt(shape) * random.Range(0.7, 1.0)), 0.04);
        // Steps run from about 13 ms (0.9 / 70) to 27.5 ms (1.1 / 40), so the 40 ms grains
        // overlap.
        seconds += random.Range(0.9, 1.1) / rate;
    }
}

}  // namespace

std::vector<float> WatermillSynth::Render() {
    SynthRandom random(0x3111);
    WaterTexture water(random);
    MonoTrack mill(static_cast<std::size_t>(kTurnSeconds * kSampleRate), true);
    water.AddNoiseBed(mill, {300.0, 2000.0}, 0.15f);
    water.AddBubbles(mill, static_cast<int>(kTurnSeconds * 30), {300.0, 1500.0}, 0.05f, 0.15f);
    AddPaddles(mill, water, random);
    for (double start : kCreakStarts) {
        AddCreak(mill, start, random);
    }
    const DecayingVoice thump({{1.0, 1.0, 0.06}, {2.2, 0.4, 0.03}}, 0.002, 0.02);
    thump.Play(mill, At(kThumpAt), 150.0, 0.9f, 0.25);
    // Samples() returns a reference, so the move hands over the buffer instead of copying it.
    return std::move(mill.Samples());
}

}  // namespace content
