// Tests of SoundLibrary: every sound of the game by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "content/audio/SoundLibrary.h"
#include "engine/audio/Pcm16.h"
#include "support/SignalAnalysis.h"

namespace {

using audio_test::Channel;
using content::SoundLibrary;

// Renders the library's sounds by name and measures the samples: level, edges, pitch, length and
// loop flag. The EverySound suite runs once for each name the library lists, while the single
// tests compare named sounds with one another or with fixed limits. Clips for most measurements
// come from a cache that lives as long as the program and is shared by the tests, so they must
// only be read. Tests that ask about null results or repeated rendering call the synthesiser
// directly instead.
std::vector<float> AllSamples(const engine::AudioClip& clip) {
    return engine::Pcm16::ToFloats(clip.samples.get());
}

// Rendering every clip takes a moment in unoptimised builds: render each once for all tests.
const engine::AudioClip& Rendered(std::string_view name) {
    // std::less<> lets find() take a string_view without building a string. Map nodes never move,
    // so references handed out earlier stay valid when later clips are added.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(std::string(name), content::SynthesizeSound(name)).first;
    }
    // The pointer is not checked, so `name` must be one that the synthesiser knows.
    return *found->second;
}

std::vector<std::string> AllNames() {
    return {SoundLibrary::Names().begin(), SoundLibrary::Names().end()};
}

class EverySound : public testing::TestWithParam<std::string> {};

TEST_P(EverySound, IsAudibleWithinRangeAndCentred) {
    // Rendered directly and not through the cache, so that a null clip ends the test at the next
    // line instead of being dereferenced.
    const auto clip = content::SynthesizeSound(GetParam());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, GetParam());
    // The menu music holds nothing high enough to need the full rate.
    EXPECT_EQ(clip->sampleRate, GetParam() == SoundLibrary::kMenuMusic ? 22050 : 44100);
    ASSERT_GE(clip->channels, 1);
    ASSERT_LE(clip->channels, 2);
    // Samples of all channels share one buffer, so a remainder would mean an incomplete last
    // frame: 5 samples on 2 channels are two and a half frames.
    ASSERT_EQ(clip->samples.get().size() % static_cast<std::size_t>(clip->channels), 0u);
    for (int channel = 0; channel < clip->channels; ++channel) {
        const auto samples = Channel(*clip, channel);
        ASSERT_FALSE(samples.empty());
        // Full scale in a 16-bit clip means the rendered sound reached it or went beyond.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(),
                                [](float s) { return std::abs(s) < 1.0f; }));
        // An RMS of 0.01 is 40 dB below full scale.
        EXPECT_GT(audio_test::Rms(samples), 0.01) << "channel " << channel << " is silent";
        // A mean away from zero wastes headroom and makes a step where playback starts or stops.
        EXPECT_LT(std::abs(audio_test::Mean(samples)), 0.002) << "DC offset on " << channel;
    }
}

TEST_P(EverySound, RendersTheSameEveryTime) {
    const auto first = content::SynthesizeSound(GetParam());
    const auto second = content::SynthesizeSound(GetParam());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The pointers must differ while the next check compares the samples themselves: two separate
    // buffers with equal content.
    EXPECT_NE(first, second) << "each call renders a fresh clip";
    EXPECT_EQ(first->samples.get(), second->samples.get());
}

// A loop's jump from its last sample back to its first must look like the steps around it;
// a one-shot must begin and end at rest, or it clicks.
TEST_P(EverySound, HasNoClickAtItsEdges) {
    const engine::AudioClip& clip = Rendered(GetParam());
    for (int channel = 0; channel < clip.channels; ++channel) {
        const auto samples = Channel(clip, channel);
        if (SoundLibrary::IsLoop(GetParam())) {
            EXPECT_LT(audio_test::SeamRatio(samples, 256), 3.0) << "channel " << channel;
        } else {
            // On a 16-bit scale 1e-3 is about 32 steps out of 32767, so the ends may be that far
            // from zero but no further.
            EXPECT_LT(std::abs(samples.front()), 1e-3f);
            EXPECT_LT(std::abs(samples.back()), 1e-3f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SoundLibrary, EverySound, testing::ValuesIn(AllNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "Music/main" becomes "Music_main". Two sounds must not end up with
                             // the same name after this change.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

TEST(SeamRatio, TellsASeamlessLoopFromACutOne) {
    // The frame count also serves as the sample rate, so each wave lasts one second. 440 cycles
    // end where they began. 440.25 cycles stop a quarter cycle later, near 1.0, and the jump back
    // to 0 is about 16 times the largest normal step of 0.063.
    const int frames = 44100;
    std::vector<float> whole(frames), cut(frames);
    for (int i = 0; i < frames; ++i) {
        whole[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / frames));
        cut[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.25 * i / frames));
    }
    EXPECT_LT(audio_test::SeamRatio(whole, 256), 1.5);
    EXPECT_GT(audio_test::SeamRatio(cut, 256), 5.0);
}

TEST(SoundLibrary, ListsEveryGameSoundOnce) {
    std::vector<std::string_view> expected(std::begin(SoundLibrary::kTaps),
                                           std::end(SoundLibrary::kTaps));
    expected.insert(expected.end(), std::begin(SoundLibrary::kStars),
                    std::end(SoundLibrary::kStars));
    expected.insert(expected.end(),
                    {SoundLibrary::kTurnEnd, SoundLibrary::kLocked, SoundLibrary::kWaterStream,
                     SoundLibrary::kWaterFall, SoundLibrary::kWaterMill, SoundLibrary::kCloudsWind,
                     SoundLibrary::kWinGame, SoundLibrary::kMenuMusic, SoundLibrary::kGameMusic});
    auto names = SoundLibrary::Names();
    // Sorting both lists makes their order irrelevant, but a missing, extra or doubled name still
    // fails, because the lists must match in length and in each element.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // The comparison above only sets constants against the list; this ties one of them to its
    // literal text.
    EXPECT_EQ(SoundLibrary::kMenuMusic, "Music/main");
}

TEST(SoundLibrary, UnknownNamesGiveNothing) {
    // Near misses in letter case, number and trailing space: a name has to match exactly, and an
    // unknown one is reported by null and not by an exception.
    for (std::string_view name : {"", "Music/Main", "Sfx/Tap5", "Sfx/Tap1 ", "music"}) {
        EXPECT_EQ(content::SynthesizeSound(name), nullptr) << '"' << name << '"';
        EXPECT_FALSE(SoundLibrary::IsLoop(name));
    }
}

TEST(SoundLibrary, WaterAndMusicLoopAndEffectsDoNot) {
    for (std::string_view name :
         {SoundLibrary::kWaterStream, SoundLibrary::kWaterFall, SoundLibrary::kWaterMill,
          SoundLibrary::kMenuMusic, SoundLibrary::kGameMusic}) {
        EXPECT_TRUE(SoundLibrary::IsLoop(name)) << name;
    }
    // One tap and one star stand for their groups here.
    for (std::string_view name :
         {SoundLibrary::kTaps[0], SoundLibrary::kTurnEnd, SoundLibrary::kCloudsWind,
          SoundLibrary::kWinGame, SoundLibrary::kStars[2]}) {
        EXPECT_FALSE(SoundLibrary::IsLoop(name)) << name;
    }
}

// Both limits belong to the allowed range, so a clip of exactly minSeconds or maxSeconds passes.
struct LengthCase {
    std::string_view name;
    double minSeconds;
    double maxSeconds;
};

TEST(SoundLibrary, ClipsLastAsLongAsTheirUse) {
    const LengthCase cases[] = {
        {SoundLibrary::kTaps[0], 0.05, 0.4},    {SoundLibrary::kTurnEnd, 0.05, 0.5},
        {SoundLibrary::kCloudsWind, 1.5, 2.5},  {SoundLibrary::kWinGame, 1.5, 2.5},
        {SoundLibrary::kStars[0], 0.4, 1.5},    {SoundLibrary::kWaterStream, 2.0, 10.0},
        {SoundLibrary::kMenuMusic, 30.0, 60.0}, {SoundLibrary::kGameMusic, 30.0, 60.0},
    };
    for (const LengthCase& c : cases) {
        const double seconds = Rendered(c.name).LengthSeconds();
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
    }
}

TEST(SoundLibrary, EffectsAreMonoAndMusicSitsUnderThem) {
    for (std::string_view name : SoundLibrary::Names()) {
        const engine::AudioClip& clip = Rendered(name);
        // The largest magnitude over all channels together, so one loud channel is enough to set
        // it.
        float peak = 0.0f;
        for (float sample : AllSamples(clip)) {
            peak = std::max(peak, std::abs(sample));
        }
        if (name.starts_with("Music/")) {
            // Accepts peaks from 0.45 to 0.55, while the effects below must go beyond 0.5. Music
            // may have one or two channels; only effects are held to one.
            EXPECT_NEAR(peak, 0.5f, 0.05f) << name;
        } else {
            EXPECT_EQ(clip.channels, 1) << name;
            EXPECT_GT(peak, 0.5f) << name;
        }
    }
}

TEST(SoundLibrary, StarChimesRiseInPitch) {
    // Starting at zero lets the first star pass with any pitch found.
    double previousHz = 0.0;
    for (std::string_view name : SoundLibrary::kStars) {
        const engine::AudioClip& clip = Rendered(name);
        const double hz =
            audio_test::DominantHz(Channel(clip, 0), clip.sampleRate, 8192, 200.0, 4000.0, 5.0);
        // A factor of 1.05 is a little less than a semitone (about 1.059): after a star at 1000 Hz
        // the next must lie above 1050 Hz.
        EXPECT_GT(hz, previousHz * 1.05) << name << " is not higher than the star before";
        previousHz = hz;
    }
}

// Each piece opens on its first chord's bass note (C2 for the menu, G2 for the game), which
// no other layer plays that low.
TEST(SoundLibrary, MusicOpensOnItsBassNote) {
    const struct {
        std::string_view name;
        double bassHz;
    } cases[] = {{SoundLibrary::kMenuMusic, 65.41}, {SoundLibrary::kGameMusic, 98.0}};
    for (const auto& c : cases) {
        const engine::AudioClip& clip = Rendered(c.name);
        // Each channel is measured alone, so the bass has to be dominant on both sides of a stereo
        // piece.
        for (int channel = 0; channel < clip.channels; ++channel) {
            const double hz = audio_test::DominantHz(Channel(clip, channel), clip.sampleRate, 16384,
                                                     40.0, 120.0, 0.5);
            // 3 Hz is narrower than a semitone at both notes. Around 65.41 Hz the neighbours are
            // about 61.7 and 69.3 Hz, around 98 Hz about 92.5 and 103.8 Hz, so a wrong note fails.
            EXPECT_NEAR(hz, c.bassHz, 3.0) << c.name << " channel " << channel;
        }
    }
}

TEST(SoundLibrary, TapVariantsSoundDifferent) {
    for (std::size_t a = 0; a < std::size(SoundLibrary::kTaps); ++a) {
        // Starting at a + 1 compares each pair once and no tap with itself: three taps would give
        // 0-1, 0-2 and 1-2.
        for (std::size_t b = a + 1; b < std::size(SoundLibrary::kTaps); ++b) {
            const auto& first = Rendered(SoundLibrary::kTaps[a]);
            const auto& second = Rendered(SoundLibrary::kTaps[b]);
            // Taking all samples as one signal works only because effects are mono, and the fixed
            // 44100 because only the menu music has another rate; other tests here check both.
            const double firstHz =
                audio_test::DominantHz(AllSamples(first), 44100, 4096, 200.0, 4000.0, 5.0);
            const double secondHz =
                audio_test::DominantHz(AllSamples(second), 44100, 4096, 200.0, 4000.0, 5.0);
            EXPECT_GT(std::abs(firstHz - secondHz), 20.0) << a << " and " << b;
        }
    }
}

TEST(SoundLibrary, WaterfallIsLouderThanTheStream) {
    const double stream = audio_test::Rms(AllSamples(Rendered(SoundLibrary::kWaterStream)));
    const double fall = audio_test::Rms(AllSamples(Rendered(SoundLibrary::kWaterFall)));
    // RMS is an average, so the two clips may differ in length. A factor of 1.3 is about 2.3 dB.
    EXPECT_GT(fall, stream * 1.3);
}

}  // namespace
