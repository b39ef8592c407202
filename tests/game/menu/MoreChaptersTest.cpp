// A save written by the game of five chapters means the same levels in the game of twelve: its
// last chapter's opened entry is the first level of the first new chapter, and the menu shows
// every chapter with all its levels.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/menu/Chapter.h"
#include "game/menu/ChapterIndicators.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/Chapters.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

class MoreChapters : public testing::Test {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("more-chapters");
    std::unique_ptr<FlowWorld> game;

    // Every level of the five old chapters won, then the entry the old game appended after
    // the last level of its last chapter; chapter 4 current.
    void SetUp() override {
        Saves saves;
        std::vector<LevelsData> chapters(5, LevelsData{std::vector<std::int32_t>(12, 3), ""});
        chapters[2].LevelsState[7] = 1;
        chapters.push_back({{-1}, ""});
        saves.ChaptersData = chapters;
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        game = std::make_unique<FlowWorld>(dir, [](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.prefs().SetInt(SaveManager::CHAPTER_KEY, 4);
        });
        ASSERT_TRUE(game->SettleInMenu());
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // The islands out of view are switched off, so their buttons are reached through them.
    const std::vector<engine::Ref<Chapter>>& Islands() {
        return game->world().FindComponent<Chapters>()->chapters();
    }
    MenuLevelButton& Button(int chapter, int level) {
        return *Islands()[static_cast<std::size_t>(chapter)]
                    ->levelButtons()[static_cast<std::size_t>(level)];
    }
    LevelStateEnum State(int chapter, int level) { return Button(chapter, level).buttonState; }
};

TEST_F(MoreChapters, AnOldSaveKeepsItsLevelsAndOpensTheFirstNewChapter) {
    ChapterSelector& selector = *game->world().FindComponent<ChapterSelector>();
    EXPECT_EQ(selector.GetActiveChapter(), 4);
    EXPECT_EQ(State(2, 7), LevelStateEnum::OneStar);
    EXPECT_EQ(State(4, 11), LevelStateEnum::ThreeStars);
    EXPECT_EQ(State(5, 0), LevelStateEnum::Open);
    EXPECT_EQ(State(5, 1), LevelStateEnum::Locked);
    EXPECT_EQ(State(11, 14), LevelStateEnum::Locked);
    const std::size_t before = game->LineCount();
    selector.NextChapter();
    game->RunFor(1.0);
    EXPECT_LT(game->Find("ChapterSelectEvent", {{"chapter", 5}}, before), game->LineCount());
}

TEST_F(MoreChapters, TheMenuShowsEveryChapterWithAllItsLevels) {
    ASSERT_EQ(Islands().size(), 12u);
    EXPECT_EQ(Islands()[4]->levelButtons().size(), 12u);
    EXPECT_EQ(Islands()[11]->levelButtons().size(), 15u);
    EXPECT_EQ(game->world().FindComponent<ChapterIndicators>()->indicators.size(), 12u);
    // Fifteen levels in three rows of five: the last stands at the right end of the third row.
    const glm::vec3 first = Button(11, 0).transform().localPosition;
    const glm::vec3 last = Button(11, 14).transform().localPosition;
    EXPECT_NEAR(last.x, -first.x, 1e-4);
    EXPECT_LT(last.z, first.z);
}

}  // namespace
}  // namespace aqueduct
