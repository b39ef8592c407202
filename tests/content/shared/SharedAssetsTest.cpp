#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/menu/MenuSprites.h"
#include "content/templates/menu/SpritePainter.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Lazy.h"
#include "engine/resources/Resources.h"
#include "game/board/Style.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

TEST(SharedAssets, EveryWorldGetsTheSameClipAndPictureOfAName) {
    engine::World first;
    ContentRegistry::Register(first, std::nullopt);
    const auto clip = first.resources().Load<engine::AudioClip>("Sfx/WaterFall");
    const auto badge = first.resources().Load<engine::Sprite>("Menu/Level/Passed_7");
    {
        engine::World second;
        ContentRegistry::Register(second, std::nullopt);
        EXPECT_EQ(second.resources().Load<engine::AudioClip>("Sfx/WaterFall"), clip);
        EXPECT_EQ(second.resources().Load<engine::Sprite>("Menu/Level/Passed_7"), badge);
    }
    ASSERT_TRUE(clip && badge);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(badge->width, 96);
}

// A headless first start into the first level and a second start into the menu paint no
// picture (nothing draws) and render no sound that did not play (a clip's length is needed
// only once it plays).
TEST(SharedAssets, HeadlessStartsPaintNoPictureAndRenderNoSoundThatDidNotPlay) {
    // The assets belong to the whole process, so another test of the same run may have drawn
    // or played them; ctest runs each test in a process of its own.
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
        GTEST_SKIP() << "needs a process of its own (run it alone, as ctest does)";
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int level = 0; level < 12; ++level)
        for (auto look : {menu::MenuSprites::BadgeLook::Open, menu::MenuSprites::BadgeLook::Passed,
                          menu::MenuSprites::BadgeLook::Locked})
            pictures.push_back(menu::MenuSprites::LevelBadge(level, look));
    for (int stars = 1; stars <= 3; ++stars)
        pictures.push_back(menu::MenuSprites::Stars(stars));
    // No tap, turn, win or star happens before the menu, and the game's music is never asked for.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (std::string_view name : content::SoundLibrary::kTaps)
        clips.push_back(content::SoundLibrary::Shared(name));
    for (std::string_view name : content::SoundLibrary::kStars)
        clips.push_back(content::SoundLibrary::Shared(name));
    for (std::string_view name : {content::SoundLibrary::kTurnEnd, content::SoundLibrary::kWinGame,
                                  content::SoundLibrary::kGameMusic})
        clips.push_back(content::SoundLibrary::Shared(name));
    const auto dir = FlowWorld::FreshDataDir("shared-assets-lazy");
    {
        FlowWorld first(dir);
        ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
    }
    FlowWorld game(dir);
    ASSERT_TRUE(game.SettleInMenu());
    const StyleAsset& style = Style::Asset();
    ASSERT_FALSE(style.levelsLockedSprites.empty());
    EXPECT_EQ(style.levelsLockedSprites[0], pictures[2]);
    for (const auto& p : pictures)
        EXPECT_FALSE(p->rgba.ready()) << p->name;
    for (const auto& clip : clips)
        EXPECT_FALSE(clip->samples.ready()) << clip->name;
}

TEST(SharedAssets, ALaterPictureKnowsItsSizeAtOnceAndPaintsOnceWhenRead) {
    std::atomic<int> paintings{0};
    const auto sprite =
        menu::SpritePainter::Later("Test/Dot", 8, 4, 2.0f, [&](menu::SpritePainter& p) {
            ++paintings;
            p.Circle({4.0f, 2.0f}, 1.5f, {1.0f, 0.0f, 0.0f, 1.0f});
        });
    EXPECT_EQ(sprite->width, 8);
    EXPECT_EQ(sprite->height, 4);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 4.0f);
    EXPECT_EQ(paintings, 0);
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] { EXPECT_EQ(sprite->rgba.get().size(), 8u * 4u * 4u); });
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(sprite->rgba.get()[(2 * 8 + 4) * 4], 255);  // the dot's centre is red
}

}  // namespace
}  // namespace aqueduct
