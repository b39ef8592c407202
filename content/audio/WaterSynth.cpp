// WaterSynth: the two looping water sounds.

#include "content/audio/WaterSynth.h"

#include "content/audio/SampleRate.h"
#include "content/audio/WaterTexture.h"

namespace content {

namespace {

constexpr double kStreamSeconds = 6.0;
constexpr double kWaterfallSeconds = 5.0;

}  // namespace

std::vector<float> WaterSynth::Stream() {
    // The fixed seed makes each render identical. The layers draw from one random sequence in
    // turn, so adding or reordering calls changes every layer after them.
    SynthRandom random(0x57EA);
    WaterTexture water(random);
    MonoTrack bed(static_cast<std::size_t>(kStreamSeconds * kSampleRate), true);
    water.AddNoiseBed(bed, {400.0, 2500.0}, 0.5f);
    WaterTexture::Swell(bed, 3, 0.3f, 0.0);
    MonoTrack babble(bed.Length(), true);
    // 420 higher bubbles over the six seconds, then 36 lower and mostly louder ones.
    water.AddBubbles(babble, static_cast<int>(kStreamSeconds * 70), {350.0, 1800.0}, 0.1f, 0.4f);
    water.AddBubbles(babble, static_cast<int>(kStreamSeconds * 6), {150.0, 350.0}, 0.3f, 0.5f);
    // Two swells against the bed's three, from another phase, keep the layers from rising and
    // falling together.
    WaterTexture::Swell(babble, 2, 0.4f, 1.0);
    bed.AddTrack(babble, 1.0f);
    return std::move(bed.Samples());
}

std::vector<float> WaterSynth::Waterfall() {
    SynthRandom random(0xFA11);
    WaterTexture water(random);
    MonoTrack pour(static_cast<std::size_t>(kWaterfallSeconds * kSampleRate), true);
    water.AddNoiseBed(pour, {150.0, 6000.0}, 1.0f);
    water.AddNoiseBed(pour, {40.0, 250.0}, 2.5f);
    // Applied before the bubbles and splashes are added, so only the noise swells.
    WaterTexture::Swell(pour, 4, 0.15f, 0.5);
    water.AddBubbles(pour, static_cast<int>(kWaterfallSeconds * 300), {400.0, 3000.0}, 0.1f, 0.35f);
    water.AddSplashes(pour, static_cast<int>(kWaterfallSeconds * 10), 0.8f);
    return std::move(pour.Samples());
}

}  // namespace content
