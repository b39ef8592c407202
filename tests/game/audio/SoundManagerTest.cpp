// Tests of SoundManager: plays every sound of the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/flow/SceneController.h"

namespace aqueduct {
namespace {

using Clip = std::shared_ptr<engine::AudioClip>;
using SourceField = engine::Ref<engine::AudioSource> SoundManager::*;
// One frame of game time. StepSeconds counts its frames with a 60 of its own, so the two must
// change together.
constexpr float kDt = 1.0f / 60.0f;

// A silent clip whose length follows from its sample count: at 1000 samples a second, 0.2 seconds
// are 200 samples. The default minute outlasts the stretch a test here plays, so a long sound that
// stops was stopped by the manager and not by its end.
Clip MakeClip(const std::string& name, double seconds = 60.0) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples = std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0);
    return clip;
}

// Collects the clip names of the "PlaySound" and "StopSound" event lines while it lives.
struct PlaySoundLines {
    std::vector<std::string> clips;
    std::vector<std::string> stopped;
    PlaySoundLines() {
        // The observer holds a pointer to this object, so the object must stay where it was built.
        // There is one observer slot, which the destructor empties again, so two of these must not
        // live at once.
        engine::EventLog::SetObserver(
            [this](std::string_view event, const nlohmann::ordered_json& fields) {
                if (event == "PlaySound")
                    clips.push_back(fields.at("clip").get<std::string>());
                if (event == "StopSound")
                    stopped.push_back(fields.at("clip").get<std::string>());
            });
    }
    ~PlaySoundLines() { engine::EventLog::SetObserver(nullptr); }
};

// A main scene with the sound manager, its seven sources on child objects and every clip.
class SoundManagerTest : public testing::Test {
  protected:
    // The members depend on their order. The scene is made in the world, and the line collector
    // comes last, so it is destroyed first and no longer listens while the world is taken down.
    engine::World world;
    engine::Scene& scene = world.AddScene("MainScene", 0);
    Clip menuMusic = MakeClip("Music/main");
    SoundManager* sound = nullptr;
    PlaySoundLines lines;

    void SetUp() override {
        // The clip is looked up when the manager asks for it, not here, so a test can still
        // replace or clear menuMusic before that. Other paths get null.
        world.resources().AddProvider<engine::AudioClip>(
            [this](std::string_view path) { return path == "Music/main" ? menuMusic : nullptr; });
    }

    // Sets up the manager by hand. Call it after storing preferences and before using Source or
    // PlaySound. MenuMusic is left unset: it arrives through the resource provider after ten
    // seconds, unless a test assigns it earlier.
    SoundManager& Build() {
        auto& root = world.CreateObjectIn("SoundManager", scene);
        // The scope lasts until the function returns, so the component, its sources and its clips
        // are all put in place inside it.
        engine::ConstructionScope construction;
        sound = &root.AddComponent<SoundManager>();
        // Each source sits on a child object of its own, so the volume, clip and play count of one
        // say nothing about another.
        for (SourceField field : AllSources())
            sound->*field = &world.CreateObject("Source", &root.transform())
                                 .AddComponent<engine::AudioSource>();
        sound->SluvetTapClips = {MakeClip("tap0", 0.2), MakeClip("tap1", 0.2),
                                 MakeClip("tap2", 0.2)};
        sound->StarClips = {MakeClip("star0", 1), MakeClip("star1", 1), MakeClip("star2", 1)};
        sound->WaterStreamClip = MakeClip("stream");
        sound->WaterFallClip = MakeClip("fall");
        sound->WaterMillClip = MakeClip("mill");
        sound->WinGameClip = MakeClip("win", 2);
        sound->SluvetFinishRotateSound = MakeClip("settle", 0.1);
        sound->WindShrtClip = MakeClip("wind", 2);
        sound->GameMusic = MakeClip("game");
        return *sound;
    }

    // Build fills the sources from this list and the silence tests walk it, so a source added to
    // the manager needs an entry here to be both assigned and checked.
    static std::vector<SourceField> AllSources() {
        return {&SoundManager::EfxSource,       &SoundManager::MusicSource,
                &SoundManager::SluvetsSource,   &SoundManager::WaterStreamSource,
                &SoundManager::WaterFallSource, &SoundManager::WaterMillSource,
                &SoundManager::OtherSource};
    }
    engine::AudioSource& Source(SourceField field) { return *(sound->*field); }

    void StepSeconds(double seconds) {
        // Adding a half rounds to the nearest whole frame, so a product such as 1.05 x 60 gives 63
        // frames even if it comes out slightly below.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Step(kDt);
    }
    // Steps until the source's volume reaches the level; answers the seconds it took.
    double SecondsUntilVolume(engine::AudioSource& source, float level, double limit = 20.0) {
        double elapsed = 0.0;
        // Gives 0 if the level is already reached. A volume that never gets there ends the loop at
        // the limit, and the 20 seconds returned then fail the caller's comparison instead of
        // hanging the test.
        while (source.volume < level && elapsed < limit) {
            world.Step(kDt);
            elapsed += kDt;
        }
        return elapsed;
    }
};

TEST_F(SoundManagerTest, MenuMusicFadesInToItsLevelOverTwoSecondsTenSecondsAfterLaunch) {
    Build();
    auto& music = Source(&SoundManager::MusicSource);
    StepSeconds(10.0);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(lines.clips.empty());

    double startedAt = 0.0;
    // The ten seconds are a sum of rounded frame times, so the start may fall a few frames late.
    // The loop waits up to a second, and the check after it allows only a tenth.
    while (!music.isPlaying() && startedAt < 1.0) {
        world.Step(kDt);
        startedAt += kDt;
    }
    EXPECT_LT(startedAt, 0.1);
    EXPECT_EQ(sound->MenuMusic, menuMusic);
    EXPECT_EQ(music.clip, menuMusic);
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(lines.clips, std::vector<std::string>{"MenuMusic"});

    // The first step of the fade ran in the frame the music started.
    const double fade = kDt + SecondsUntilVolume(music, 0.2f);
    EXPECT_NEAR(fade, 2.0, 1.5 * kDt);
    // The volume rises by kDt / 10 a frame, which is 0.2 in two seconds. The last step may pass
    // the level, but by less than one such step.
    EXPECT_LT(music.volume, 0.2f + kDt / 10.0f);
    const float reached = music.volume;
    StepSeconds(1.0);
    // An exact comparison: once the level is reached, nothing may move the volume any more.
    EXPECT_EQ(music.volume, reached);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SoundManagerTest, MissingMenuMusicPlaysNothing) {
    // Cleared before the load, so the provider answers null. The eleven seconds then run past the
    // moment at which the music would start.
    menuMusic = nullptr;
    Build();
    StepSeconds(11.0);
    EXPECT_EQ(sound->MenuMusic, nullptr);
    EXPECT_FALSE(Source(&SoundManager::MusicSource).isPlaying());
    EXPECT_TRUE(lines.clips.empty());
}

// The fields are pointers to members, so one loop can check each sound against its own source and
// clip. A speed of 10 means the volume gains a tenth per second: 0.2 x 10 gives 2 seconds.
struct FadeInRow {
    AudioClipEnum clipEnum;
    SourceField source;
    Clip SoundManager::*clip;
    float maxVolume;
    double seconds;  // maximum volume x fade speed
};

TEST_F(SoundManagerTest, LoopingSoundsFadeInToTheirLevelAtTheirSpeed) {
    // The music rows come first: the menu music loaded at ten seconds takes over the music
    // source, while the water rows use sources of their own.
    const FadeInRow rows[] = {
        {AudioClipEnum::MenuMusic, &SoundManager::MusicSource, &SoundManager::MenuMusic, 0.2f, 2.0},
        {AudioClipEnum::GameMusic, &SoundManager::MusicSource, &SoundManager::GameMusic, 0.3f, 3.0},
        {AudioClipEnum::WaterMill, &SoundManager::WaterMillSource, &SoundManager::WaterMillClip,
         0.1f, 1.0},
        {AudioClipEnum::WaterStreamIn, &SoundManager::WaterStreamSource,
         &SoundManager::WaterStreamClip, 0.1f, 1.0},
        {AudioClipEnum::WaterFallIn, &SoundManager::WaterFallSource, &SoundManager::WaterFallClip,
         0.3f, 1.5},
    };
    Build();
    // Assigned by hand so that the menu music can be requested at once. The two music rows take
    // about six seconds together and are over before the load at ten.
    sound->MenuMusic = MakeClip("menu");
    world.Step(kDt);
    for (const auto& row : rows) {
        SCOPED_TRACE(engine::EnumNames<AudioClipEnum>::Name(row.clipEnum));
        auto& source = Source(row.source);
        // Louder than each row's maximum, so the check below passes only if the request drops the
        // volume to silence before the fade.
        source.volume = 0.7f;
        sound->PlaySound(row.clipEnum);
        EXPECT_EQ(lines.clips.back(), engine::EnumNames<AudioClipEnum>::Name(row.clipEnum));
        EXPECT_EQ(source.clip, sound->*row.clip);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(source.loop);
        // PlaySound takes the first fade step itself, with no frame in between. Seconds divided by
        // maximum is the speed: 2.0 / 0.2 = 10, so the volume stands at kDt / 10. The next check
        // adds that one frame back to the measured time.
        EXPECT_FLOAT_EQ(source.volume, kDt / (row.seconds / row.maxVolume));
        EXPECT_NEAR(kDt + SecondsUntilVolume(source, row.maxVolume), row.seconds, 1.5 * kDt);
        const float reached = source.volume;
        StepSeconds(0.5);
        EXPECT_EQ(source.volume, reached);
    }
}

struct OneShotRow {
    AudioClipEnum clipEnum;
    SourceField source;
    // A function and not a pointer to member, because a pointer to member cannot name a single
    // element of StarClips.
    Clip (*clip)(const SoundManager&);
    float volume;
};

TEST_F(SoundManagerTest, OneShotsOverlapOnTheirSourceAtTheirVolume) {
    const OneShotRow rows[] = {
        {AudioClipEnum::CloudsIn, &SoundManager::OtherSource,
         [](const SoundManager& s) { return s.WindShrtClip; }, 0.5f},
        {AudioClipEnum::WinGame, &SoundManager::OtherSource,
         [](const SoundManager& s) { return s.WinGameClip; }, 0.5f},
        {AudioClipEnum::FirstStar, &SoundManager::EfxSource,
         [](const SoundManager& s) { return s.StarClips[0]; }, 0.6f},
        {AudioClipEnum::SluvetFinishRotate, &SoundManager::SluvetsSource,
         [](const SoundManager& s) { return s.SluvetFinishRotateSound; },
         SoundManager::kTurnEndVolume},
    };
    Build();
    world.Step(kDt);
    for (const auto& row : rows) {
        SCOPED_TRACE(engine::EnumNames<AudioClipEnum>::Name(row.clipEnum));
        auto& source = Source(row.source);
        // The first two rows share a source and no frame passes between them, so the second finds
        // one shot already there. The count must grow by one, which shows that the earlier sound
        // was not cut off.
        const auto shotsBefore = source.oneShots().size();
        sound->PlaySound(row.clipEnum);
        EXPECT_EQ(source.volume, row.volume);
        ASSERT_EQ(source.oneShots().size(), shotsBefore + 1);
        EXPECT_EQ(source.oneShots().back().clip, row.clip(*sound));
        // The play count stays at zero because a one-shot does not start the source's own clip.
        EXPECT_EQ(source.playId(), 0u);
    }
}

TEST_F(SoundManagerTest, LaterStarsPlayAtTheVolumeTheFirstStarSet) {
    Build();
    world.Step(kDt);
    auto& efx = Source(&SoundManager::EfxSource);
    efx.volume = 0.3f;
    sound->PlaySound(AudioClipEnum::FirstStar);
    EXPECT_EQ(efx.volume, 0.6f);
    world.Step(kDt);
    sound->PlaySound(AudioClipEnum::SecondStar);
    sound->PlaySound(AudioClipEnum::ThirdStar);
    EXPECT_EQ(efx.volume, 0.6f);
    // The star clips last a second and only one frame has passed, so the first is still in the
    // list when the other two join it.
    ASSERT_EQ(efx.oneShots().size(), 3u);
    EXPECT_EQ(efx.oneShots()[1].clip, sound->StarClips[1]);
    EXPECT_EQ(efx.oneShots()[2].clip, sound->StarClips[2]);

    // A second star after a tap left the effects at 0.3 plays at 0.3: the volume is untouched.
    efx.volume = 0.3f;
    sound->PlaySound(AudioClipEnum::SecondStar);
    EXPECT_EQ(efx.volume, 0.3f);
}

TEST_F(SoundManagerTest, RequestsWithoutASoundTouchNoSource) {
    Build();
    world.Step(kDt);
    for (auto clipEnum : {AudioClipEnum::CloudsOut, AudioClipEnum::WaterStreamOut})
        sound->PlaySound(clipEnum);
    for (SourceField field : AllSources()) {
        EXPECT_EQ(Source(field).playId(), 0u);
        EXPECT_TRUE(Source(field).oneShots().empty());
        // Full volume is what a source has before a request touches it, so a changed value would
        // show that one of these requests reached it.
        EXPECT_EQ(Source(field).volume, 1.0f);
    }
    EXPECT_TRUE(lines.clips.empty());
}

TEST_F(SoundManagerTest, PlaySoundLinesFollowTheRequestsThatStartASound) {
    Build();
    world.Step(kDt);
    // Eleven requests, nine lines: WaterFallOut only fades a sound out and CloudsOut has none, so
    // neither may leave a PlaySound line.
    for (auto clipEnum :
         {AudioClipEnum::CloudsIn, AudioClipEnum::WaterStreamIn, AudioClipEnum::SluvetTap,
          AudioClipEnum::SluvetFinishRotate, AudioClipEnum::WaterFallIn,
          AudioClipEnum::WaterFallOut, AudioClipEnum::CloudsOut, AudioClipEnum::WinGame,
          AudioClipEnum::FirstStar, AudioClipEnum::SecondStar, AudioClipEnum::ThirdStar})
        sound->PlaySound(clipEnum);
    EXPECT_EQ(lines.clips, (std::vector<std::string>{"CloudsIn", "WaterStreamIn", "SluvetTap",
                                                     "SluvetFinishRotate", "WaterFallIn", "WinGame",
                                                     "FirstStar", "SecondStar", "ThirdStar"}));
}

// A whole sound stored off is kept as the music and the effects off, the two switches the player
// sees.
TEST_F(SoundManagerTest, WithTheSoundSwitchedOffNothingPlays) {
    world.prefs().SetInt("sound", 0);
    Build();
    EXPECT_FALSE(sound->musicOn());
    EXPECT_FALSE(sound->effectsOn());
    // Counts through the enum up to SluvetFinishRotate, so a value declared after it would not be
    // requested here. The twelve seconds that follow also cover the menu music's own start at ten.
    for (int clip = 0; clip <= static_cast<int>(AudioClipEnum::SluvetFinishRotate); ++clip)
        sound->PlaySound(static_cast<AudioClipEnum>(clip));
    StepSeconds(12.0);
    for (SourceField field : AllSources()) {
        EXPECT_FALSE(Source(field).isPlaying());
        EXPECT_TRUE(Source(field).oneShots().empty());
    }
    EXPECT_TRUE(lines.clips.empty());
}

TEST_F(SoundManagerTest, SwitchingTheSoundOffSilencesEverySourceWithinFiveSeconds) {
    Build();
    sound->MenuMusic = MakeClip("menu");
    world.Step(kDt);
    auto& sluvets = Source(&SoundManager::SluvetsSource);
    // Started by hand, since turn sounds on this source are one-shots. It also stands at full
    // volume, the longest way to silence: 1.0 at speed 5 takes the whole five seconds.
    sluvets.clip = MakeClip("sluvets");
    sluvets.loop = true;
    sluvets.Play();
    for (auto clipEnum : {AudioClipEnum::WaterStreamIn, AudioClipEnum::WaterMill,
                          AudioClipEnum::WaterFallIn, AudioClipEnum::GameMusic})
        sound->PlaySound(clipEnum);
    // Longer than the slowest fade-in, the game music's three seconds, so each loop stands at its
    // level before the switch. The switched-off part ends at about 8.5 seconds, before the menu
    // music would load by itself.
    StepSeconds(3.5);
    sound->PlaySound(AudioClipEnum::FirstStar);  // effects at 0.6

    EXPECT_FALSE(sound->SoundOnOff());
    EXPECT_EQ(world.prefs().GetInt("sound", -1), 0);
    // The effects fade at speed 5, starting with the step taken at once.
    StepSeconds(1.0);
    // Sixty frames and the step taken at once make 61 steps: 0.6 - 61 / 60 / 5 is about 0.397.
    EXPECT_NEAR(Source(&SoundManager::EfxSource).volume, 0.6f - 61 * kDt / 5, 1e-4);

    StepSeconds(4.0);
    for (SourceField field : {&SoundManager::EfxSource, &SoundManager::MusicSource,
                              &SoundManager::SluvetsSource, &SoundManager::WaterStreamSource,
                              &SoundManager::WaterFallSource, &SoundManager::WaterMillSource}) {
        EXPECT_FALSE(Source(field).isPlaying());
        EXPECT_EQ(Source(field).volume, 0.0f);
    }

    lines.clips.clear();
    EXPECT_TRUE(sound->SoundOnOff());
    EXPECT_EQ(world.prefs().GetInt("sound", -1), 1);
    auto& music = Source(&SoundManager::MusicSource);
    // The game music was playing before the switch, yet the menu music comes back here, from its
    // beginning and within the call itself.
    EXPECT_EQ(music.clip, sound->MenuMusic);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.0);
    EXPECT_EQ(lines.clips, std::vector<std::string>{"MenuMusic"});
}

TEST_F(SoundManagerTest, WaterFallInDuringItsFadeOutRestartsTheClipFromSilence) {
    Build();
    world.Step(kDt);
    auto& fall = Source(&SoundManager::WaterFallSource);
    sound->PlaySound(AudioClipEnum::WaterFallIn);
    StepSeconds(2.0);
    ASSERT_GE(fall.volume, 0.3f);
    sound->PlaySound(AudioClipEnum::WaterFallOut);
    StepSeconds(0.1);
    ASSERT_TRUE(fall.isPlaying());
    // The fade-out must be under way but not finished, or the restart below would not meet a
    // running fade.
    ASSERT_LT(fall.volume, 0.25f);
    const auto playIdBefore = fall.playId();

    sound->PlaySound(AudioClipEnum::WaterFallIn);
    EXPECT_NE(fall.playId(), playIdBefore);
    EXPECT_EQ(fall.time(), 0.0);
    EXPECT_FLOAT_EQ(fall.volume, kDt / 5);
    // Only the fade-in moves the volume now: the fade-out was stopped.
    StepSeconds(0.5);
    // One step in the call and thirty in half a second: 31 x kDt / 5 is about 0.103. A fade-out
    // still running beside it would pull the volume below that.
    EXPECT_NEAR(fall.volume, 31 * kDt / 5, 1e-5);
    StepSeconds(3.0);
    EXPECT_TRUE(fall.isPlaying());
    EXPECT_GE(fall.volume, 0.3f);
}

TEST_F(SoundManagerTest, TapsPickEachVariantAboutEquallyAndRepeatForTheSameSeed) {
    Build();
    world.Step(kDt);
    auto& efx = Source(&SoundManager::EfxSource);
    auto pickSequence = [&](std::uint32_t seed) {
        sound->SeedRandom(seed);
        std::vector<Clip> picked;
        for (int i = 0; i < 300; ++i) {
            const auto playId = efx.playId();
            sound->PlaySound(AudioClipEnum::SluvetTap);
            // Taps, unlike stars, restart the source's own clip, so the play count rises by one
            // each time and the chosen variant can be read from the source.
            EXPECT_EQ(efx.playId(), playId + 1);
            EXPECT_EQ(efx.volume, 0.3f);
            picked.push_back(efx.clip);
        }
        return picked;
    };
    const auto first = pickSequence(7);
    EXPECT_EQ(pickSequence(7), first);
    for (const auto& variant : sound->SluvetTapClips) {
        const auto count = std::count(first.begin(), first.end(), variant);
        // 300 taps over three variants make about 100 each, and the bounds leave 30 either way.
        // The seed is fixed, so the counts are the same in each run until the generator or the way
        // of picking changes.
        EXPECT_GT(count, 70);
        EXPECT_LT(count, 130);
    }
}

// Through the scene controller's own events, to which the manager subscribes on its first frame.
TEST_F(SoundManagerTest, LeavingTheLevelSceneFadesOutTheWaterSoundsAndSaysWhenEachStops) {
    auto& controller =
        world.CreateObjectIn("SceneController", scene).AddComponent<SceneController>();
    Build();
    // The manager subscribes in this frame. Without it the events below would reach nobody.
    world.Step(kDt);
    for (auto clipEnum :
         {AudioClipEnum::WaterStreamIn, AudioClipEnum::WaterMill, AudioClipEnum::WaterFallIn})
        sound->PlaySound(clipEnum);
    StepSeconds(2.0);
    // Neither unloading another scene nor loading the level may stop the water. Only the unload of
    // LevelScene does, further down.
    controller.BeforeSceneUnload.Invoke("Menu");
    controller.AfterSceneLoad.Invoke("LevelScene");
    StepSeconds(1.0);
    for (SourceField field : {&SoundManager::WaterStreamSource, &SoundManager::WaterMillSource,
                              &SoundManager::WaterFallSource})
        EXPECT_TRUE(Source(field).isPlaying());
    EXPECT_TRUE(lines.stopped.empty());

    controller.BeforeSceneUnload.Invoke("LevelScene");
    // The stream and the mill stand at 0.1 and fade at speed 10, so they need one second. The
    // extra 0.05 is three frames of slack for the last step.
    StepSeconds(1.05);
    EXPECT_FALSE(Source(&SoundManager::WaterStreamSource).isPlaying());
    EXPECT_FALSE(Source(&SoundManager::WaterMillSource).isPlaying());
    EXPECT_TRUE(Source(&SoundManager::WaterFallSource).isPlaying());  // 0.3 at speed 10: 3 s
    EXPECT_EQ(lines.stopped, (std::vector<std::string>{"WaterStreamIn", "WaterMill"}));
    StepSeconds(2.0);
    EXPECT_FALSE(Source(&SoundManager::WaterFallSource).isPlaying());
    EXPECT_EQ(lines.stopped,
              (std::vector<std::string>{"WaterStreamIn", "WaterMill", "WaterFallIn"}));
}

// A fade-out still running when a new sound starts on its source must not silence the new one.
TEST_F(SoundManagerTest, SoundSwitchedBackOnSoonAfterSwitchingOffPlaysTheMusic) {
    Build();
    sound->MenuMusic = MakeClip("menu");
    world.Step(kDt);
    sound->PlaySound(AudioClipEnum::MenuMusic);
    StepSeconds(2.5);
    ASSERT_FALSE(sound->SoundOnOff());
    // Short enough that the music is still fading out when the sound comes back, which is the
    // overlap under test.
    StepSeconds(0.2);
    ASSERT_TRUE(sound->SoundOnOff());
    StepSeconds(2.5);
    auto& music = Source(&SoundManager::MusicSource);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GE(music.volume, 0.2f);
}

TEST_F(SoundManagerTest, AStreamStartedWhileTheLastLevelsStreamFadesOutKeepsPlaying) {
    Build();
    world.Step(kDt);
    sound->PlaySound(AudioClipEnum::WaterStreamIn);
    StepSeconds(1.5);
    // Calls the handler directly, as there is no scene controller in this test. The stream needs a
    // second to fade out, so 0.3 seconds later it is still playing.
    sound->OnBeforeSceneUnload("LevelScene");
    StepSeconds(0.3);
    sound->PlaySound(AudioClipEnum::WaterStreamIn);
    // Outlasts both the 0.7 seconds the old fade-out had left and the one second of the new
    // fade-in, so a leftover fade would have stopped the stream by now.
    StepSeconds(2.0);
    auto& stream = Source(&SoundManager::WaterStreamSource);
    EXPECT_TRUE(stream.isPlaying());
    EXPECT_GE(stream.volume, 0.1f);
}

}  // namespace
}  // namespace aqueduct
