// Tests of MusicStream: streams one long clip (the music) to the sound device as it plays.

#include <array>

#include <gtest/gtest.h>

#include "engine/audio/Pcm16.h"
#include "frontends/sdl/MusicStream.h"

namespace desktop::testing {
namespace {

std::shared_ptr<engine::AudioClip> Ramp(const std::vector<float>& samples, int rate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = rate;
    clip->channels = 1;
    clip->samples = engine::Pcm16::FromFloats(samples);
    return clip;
}

int Level(float v) {
    return engine::Pcm16::FromFloat(v);
}

// A mono clip at half the device rate comes out interpolated, on both channels, and a loop
// carries on from its start. The clip holds 16-bit steps, so a value between two of them may
// land one step off the ideal.
TEST(MusicStreamTest, ResamplesSpreadsAndLoops) {
    MusicStream stream(44100, 2);
    stream.Start(Ramp({0.0f, 0.5f, 1.0f, 0.5f}, 22050), true);
    std::array<std::int16_t, 20> out{};
    stream.Fill(out.data(), 10);
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f};
    for (int f = 0; f < 10; ++f) {
        EXPECT_NEAR(out[2 * f], Level(expected[f]), 1) << "frame " << f;
        EXPECT_EQ(out[2 * f + 1], out[2 * f]) << "frame " << f;
    }
    EXPECT_TRUE(stream.playing());
}

TEST(MusicStreamTest, VolumeScalesAndAOneShotPieceEndsInSilence) {
    MusicStream stream(22050, 1);
    stream.Start(Ramp({0.8f, 0.8f, 0.8f}, 22050), false);
    stream.SetVolume(0.5f);
    std::array<std::int16_t, 6> out{};
    out.fill(77);
    stream.Fill(out.data(), out.size());
    EXPECT_EQ(out[0], Level(0.4f));
    EXPECT_EQ(out[2], Level(0.4f));
    EXPECT_EQ(out[3], 0) << "silence once the clip has run out";
    EXPECT_EQ(out[5], 0);
    EXPECT_FALSE(stream.playing());
}

TEST(MusicStreamTest, StoppedOrEmptyGivesSilence) {
    MusicStream stream(44100, 2);
    std::array<std::int16_t, 8> out{};
    out.fill(5);
    stream.Fill(out.data(), 4);
    EXPECT_EQ(out[0], 0);
    stream.Start(Ramp({}, 44100), true);
    out.fill(5);
    stream.Fill(out.data(), 4);
    EXPECT_EQ(out[7], 0);
    stream.Start(Ramp({0.5f, 0.5f}, 44100), true);
    stream.Stop();
    out.fill(5);
    stream.Fill(out.data(), 4);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(stream.clip(), nullptr);
}

}  // namespace
}  // namespace desktop::testing
