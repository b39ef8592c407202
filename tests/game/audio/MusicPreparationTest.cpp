// Tests of MusicPreparation: the menu music's samples made beside the game's start.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "game/audio/MusicPreparation.h"
#include "game/audio/SoundManager.h"

namespace aqueduct {
namespace {

// The sound switch, the music setting, and whether the music is made ahead.
struct Case {
    int sound;
    int music;
    bool made;
};

class MusicPreparationTest : public testing::TestWithParam<Case> {
  protected:
    engine::World world;
    std::shared_ptr<engine::AudioClip> music = std::make_shared<engine::AudioClip>();
    std::atomic<int> renders{0};
    std::thread::id renderedOn;

    void SetUp() override {
        music->name = "Music/main";
        // Made the way the game's own clips are: on the first read of the samples.
        music->samples.Defer([this] {
            renderedOn = std::this_thread::get_id();
            ++renders;
            return std::vector<std::int16_t>(4410, 7);
        });
        world.resources().AddProvider<engine::AudioClip>([this](std::string_view path) {
            return path == SoundManager::kMenuMusicPath ? music : nullptr;
        });
        world.prefs().SetInt("sound", GetParam().sound);
        world.prefs().SetInt("music", GetParam().music);
    }
};

TEST_P(MusicPreparationTest, MakesTheClipTheGameWillPlayOnAThreadOfItsOwnOnlyWhenMusicIsHeard) {
    {
        MusicPreparation preparation(world);
        preparation.Wait();
        EXPECT_EQ(music->samples.ready(), GetParam().made);
        EXPECT_EQ(renders.load(), GetParam().made ? 1 : 0);
    }
    if (GetParam().made) {
        EXPECT_NE(renderedOn, std::this_thread::get_id());
    }
    // The sound manager's later load finds the same clip, its samples already there.
    const auto loaded = world.resources().Load<engine::AudioClip>(SoundManager::kMenuMusicPath);
    EXPECT_EQ(loaded, music);
    EXPECT_EQ(loaded->samples.get().size(), 4410u);
    EXPECT_EQ(renders.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(Preferences, MusicPreparationTest,
                         testing::Values(Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false},
                                         Case{2, 1, false}));

}  // namespace
}  // namespace aqueduct
