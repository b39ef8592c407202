// Tests of AudioMixer: plays the engine's audio sources through SDL2_mixer.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "frontends/sdl/AudioMixer.h"

namespace desktop::testing {
namespace {

// Checks which sources the mixer gives a channel, which one it streams and when it falls silent.
// Each test changes a source, calls Update to let the mixer catch up with the world, and then
// reads the channel count or the streamed clip. The fixture opens the mixer before it builds the
// scene that supplies the source. Sample data is a constant level, since the tests look at
// playback state and not at sound.
std::shared_ptr<engine::AudioClip> Tone(float seconds, int rate, int channels) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    // The cast comes before the multiplication by channels, so the clip holds whole frames: 2
    // seconds at 44100 in stereo give 88200 frames and 176400 samples.
    clip->samples = std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate) * channels,
                                              engine::Pcm16::FromFloat(0.25f));
    return clip;
}

// With -1, SDL_mixer counts all playing channels. Its music stream is not a channel and does not
// show here.
int Playing() {
    return Mix_Playing(-1);
}

// The mixer on SDL's dummy audio driver, so channels play without a sound card.
class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. This has to happen
        // before open, which needs the driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = std::make_unique<AudioMixer>();
        // A skip leaves source null, which is harmless because the test body does not run then.
        if (!mixer->open())
            GTEST_SKIP() << "no audio driver at all";
        world.scenes().Register("Sound", [this](engine::Scene&) {
            source = &world.CreateObject("Music").AddComponent<engine::AudioSource>();
        });
        world.scenes().LoadSceneNow("Sound");
    }
    // The mixer goes first, while the world and its sources still exist.
    void TearDown() override { mixer.reset(); }

    engine::World world;
    std::unique_ptr<AudioMixer> mixer;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioMixerTest, APlayingSourceHasAChannelUntilItStops) {
    source->clip = Tone(5.0f, 22050, 1);
    // Looping keeps the clip from running out, so only Stop can bring the count to 0.
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    mixer->Update(world);
    EXPECT_EQ(Playing(), 1);
    mixer->Update(world);
    EXPECT_EQ(Playing(), 1) << "the same play is not started twice";
    source->Stop();
    mixer->Update(world);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioMixerTest, OneShotsPlayOnceEachOnFreeChannels) {
    // The clips differ in rate and channel count, and both last far longer than the two updates.
    // The second count of 2 thus shows that neither was started again.
    source->PlayOneShot(Tone(2.0f, 44100, 2));
    source->PlayOneShot(Tone(2.0f, 48000, 1));
    mixer->Update(world);
    EXPECT_EQ(Playing(), 2);
    mixer->Update(world);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AudioMixerTest, ASwitchedOffOrEmptySourceIsSilent) {
    source->clip = Tone(5.0f, 44100, 1);
    source->Play();
    mixer->Update(world);
    ASSERT_EQ(Playing(), 1);
    source->gameObject().SetActive(false);
    mixer->Update(world);
    EXPECT_EQ(Playing(), 0);
    source->gameObject().SetActive(true);
    source->clip = std::make_shared<engine::AudioClip>();  // no samples
    // Even a fresh play on an active source takes no channel when its clip has no samples.
    source->Play();
    mixer->Update(world);
    EXPECT_EQ(Playing(), 0);
}

// Music is streamed rather than held as a converted copy: no channel, one stream, and the
// source that starts a long clip last has it.
TEST_F(AudioMixerTest, LongClipsAreStreamedByTheSourceThatStartedLast) {
    // One second above the limit makes the clip long enough to be streamed.
    const auto music = Tone(static_cast<float>(AudioMixer::kStreamedSeconds) + 1.0f, 22050, 2);
    source->clip = music;
    source->loop = true;
    source->Play();
    mixer->Update(world);
    EXPECT_EQ(Playing(), 0) << "no channel for the music";
    EXPECT_EQ(mixer->streamedClip(), music.get());

    auto& other = world.CreateObject("Other").AddComponent<engine::AudioSource>();
    const auto second = Tone(static_cast<float>(AudioMixer::kStreamedSeconds) + 2.0f, 44100, 1);
    other.clip = second;
    other.loop = true;
    other.Play();
    mixer->Update(world);
    // The second update matters: the first source is still playing and looping, and must not win
    // the stream back on a later pass.
    mixer->Update(world);
    EXPECT_EQ(mixer->streamedClip(), second.get()) << "the first does not take it back";

    other.Stop();
    mixer->Update(world);
    // The first source was never stopped, yet it does not inherit the freed stream. It needs the
    // new Play below.
    EXPECT_EQ(mixer->streamedClip(), nullptr);
    source->Play();
    mixer->Update(world);
    EXPECT_EQ(mixer->streamedClip(), music.get()) << "a new play takes the stream again";
    source->gameObject().SetActive(false);
    mixer->Update(world);
    EXPECT_EQ(mixer->streamedClip(), nullptr);
}

}  // namespace
}  // namespace desktop::testing
