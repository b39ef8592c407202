// Tests of the progress store: a fresh install, wins stored and written, the current chapter.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/board/ChaptersAsset.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

using Progress = std::vector<std::vector<std::int32_t>>;
constexpr std::int32_t L = -2, O = -1, P = 0;  // Locked, Open, Passed

// The order is kept, so the position of a row in the table is the chapter number and the position
// in the row is the level number, both from 0.
std::vector<LevelsData> ToChapters(const Progress& progress) {
    std::vector<LevelsData> chapters;
    for (const auto& levels : progress)
        chapters.push_back(LevelsData{levels, ""});
    return chapters;
}

// Only the level states are taken over, so a comparison made through this helper says nothing
// about the other field of LevelsData.
Progress ToProgress(const std::vector<LevelsData>& chapters) {
    Progress progress;
    for (const auto& chapter : chapters)
        progress.push_back(chapter.LevelsState);
    return progress;
}

// A data directory, a level loader knowing four chapters of 5, 5, 6 and 7 levels, and the
// store created on demand (it loads the save file when created).
class SaveManagerProgressTest : public testing::Test {
  protected:
    // The data folder and the preferences are set before any store exists, because the store reads
    // the save as soon as it is created. The loader is ready by then too, since Win starts a level
    // on it.
    void SetUp() override {
        world_.app().persistentDataPath = dir_;
        world_.prefs().Open(dir_);
        loader_ = &world_.CreateObject("LevelLoader").AddComponent<LevelLoader>();
        loader_->chaptersAsset = std::make_shared<ChaptersAsset>();
        // These lengths decide which level is a chapter's last: numbers 4, 4, 5 and 6 for chapters
        // 0 to 3. The expected rows of the win table depend on them.
        for (int levels : {5, 5, 6, 7})
            loader_->chaptersAsset->Chapters.push_back(ChapterStruct{"", levels, {}});
    }

    // The first call creates the store and so fixes the moment of loading; later calls return the
    // same component and do not load again. A test that needs a save on disk has to write it
    // before its first call.
    SaveManager& Store() {
        if (!store_)
            store_ = &world_.CreateObject("SaveManager").AddComponent<SaveManager>();
        return *store_;
    }
    // A failed assertion here leaves only this helper, so the test body would go on with no file
    // written.
    void WriteFile(const Progress& progress) {
        ASSERT_TRUE(SaveGameSystem::SaveGame(Saves(ToChapters(progress)), "sluvet_save"));
    }
    // Reads the save anew from disk instead of asking the store, which shows what was really
    // written. No value comes back when nothing loads, when the loaded object is not a Saves, or
    // when it holds no chapter list.
    std::optional<Progress> FileProgress() {
        std::unique_ptr<SaveGame> stored = SaveGameSystem::LoadGame("sluvet_save");
        const auto* saves = dynamic_cast<const Saves*>(stored.get());
        if (!saves || !saves->ChaptersData)
            return std::nullopt;
        return ToProgress(*saves->ChaptersData);
    }
    // The level has to be started first: SaveCurrentLevel receives only the result, and which
    // chapter and level it belongs to comes from the loader.
    void Win(std::int32_t chapter, std::int32_t level, LevelStateEnum state) {
        loader_->StartLevel(nullptr, chapter, level);
        Store().SaveCurrentLevel(state);
    }

    // Declared before the world, so the folder's path is set before the world is built. The two
    // pointers below refer to components created in the world and are valid only as long as their
    // objects live there.
    const std::filesystem::path dir_ = testing_support::TempFolder("save-manager");
    engine::World world_;
    LevelLoader* loader_ = nullptr;
    SaveManager* store_ = nullptr;
};

// A missing save leaves the chapter list unset, which is not the same as an empty list, and
// creating the store must not write a file by itself.
TEST_F(SaveManagerProgressTest, AFreshInstallHasNoProgressAndNoFile) {
    SaveManager& store = Store();
    EXPECT_FALSE(store.ChaptersData);
    EXPECT_EQ(store.LevelsData(), nullptr);
    EXPECT_EQ(store.GetLevelDataByChapter(0), nullptr);
    EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist("sluvet_save"));
}

// Without a value in before, the store stays as a fresh install left it. The row in after is
// expected twice, in the store's memory and in the file.
struct WinCase {
    const char* name;
    std::optional<Progress> before;
    std::int32_t chapter, level;
    LevelStateEnum state;
    Progress after;
};

class SaveManagerWins : public SaveManagerProgressTest,
                        public testing::WithParamInterface<WinCase> {};

// The starting progress is put straight into the store's memory, not through a file, so the repair
// done on loading cannot change it before the win is applied.
TEST_P(SaveManagerWins, AWinIsStoredOpensWhatItShouldAndIsWritten) {
    const WinCase& c = GetParam();
    if (c.before)
        Store().ChaptersData = ToChapters(*c.before);
    Win(c.chapter, c.level, c.state);
    ASSERT_TRUE(Store().ChaptersData);
    EXPECT_EQ(ToProgress(*Store().ChaptersData), c.after);
    EXPECT_EQ(FileProgress(), c.after);
}

// Winning the newest level opens the one after it: {3, O} with level 1 passed becomes {3, P, O}.
// At a chapter's last level the open entry goes into a new chapter instead. Gaps are filled when
// the list grows: level 3 won on {3, O} adds a locked level 2, then the 2 stars, then an open
// level 4, giving {3, O, L, 2, O}. A win in chapter 2 when only chapter 0 is listed gives chapter
// 1 a single open level, and chapter 2 becomes {O, 2, O}.
INSTANTIATE_TEST_SUITE_P(
    OpeningRules, SaveManagerWins,
    testing::Values(
        WinCase{"FirstWinOnAFreshInstall", std::nullopt, 0, 0, LevelStateEnum::TwoStars, {{2, O}}},
        WinCase{
            "NewestLevelOpensTheNext", Progress{{3, O}}, 0, 1, LevelStateEnum::Passed, {{3, P, O}}},
        WinCase{"NewestLastLevelOpensTheNextChapter",
                Progress{{3, 3, 3, 3, O}},
                0,
                4,
                LevelStateEnum::OneStar,
                {{3, 3, 3, 3, 1}, {O}}},
        // A level keeps its best result: a replay won with fewer stars does not lower it.
        WinCase{"OlderLevelWithFewerStarsKeepsItsBestAndOpensNothing",
                Progress{{3, 3, O}},
                0,
                0,
                LevelStateEnum::OneStar,
                {{3, 3, O}}},
        WinCase{"OlderLevelWithMoreStarsRaisesItAndOpensNothing",
                Progress{{1, 3, O}},
                0,
                0,
                LevelStateEnum::TwoStars,
                {{2, 3, O}}},
        WinCase{"LastLevelOfAnEarlierChapterOpensNothing",
                Progress{{3, 3, 3, 3, 1}, {O}},
                0,
                4,
                LevelStateEnum::TwoStars,
                {{3, 3, 3, 3, 2}, {O}}},
        WinCase{
            "LastLevelOfTheLastChapterLeavesAnEmptyChapterEntry",
            Progress{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, O}},
            3,
            6,
            LevelStateEnum::ThreeStars,
            {{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3}, {O}}},
        WinCase{"ALevelNumberPastTheChapterIsTheChaptersLast",
                Progress{{3, 3, 3, 3, O}},
                0,
                9,
                LevelStateEnum::OneStar,
                {{3, 3, 3, 3, 1}}},
        WinCase{"ALevelPastTheListGrowsItInsteadOfWritingPastItsEnd",
                Progress{{3, O}},
                0,
                3,
                LevelStateEnum::TwoStars,
                {{3, O, L, 2, O}}},
        WinCase{"AChapterPastTheListGrowsItInsteadOfWritingPastItsEnd",
                Progress{{3, O}},
                2,
                1,
                LevelStateEnum::TwoStars,
                {{3, O}, {O}, {O, 2, O}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Chapter 2 is one the loader knows, so it can be made current, but the stored progress has only
// entries 0 and 1. The answer is then null, as it is for a negative number.
TEST_F(SaveManagerProgressTest, TheCurrentChaptersEntryFollowsTheCurrentChapter) {
    Store().ChaptersData = ToChapters({{3, 3, 3, 3, 3}, {2, O}});
    Store().SetCurrentChapterNum(1);
    ASSERT_NE(Store().LevelsData(), nullptr);
    EXPECT_EQ(Store().LevelsData()->LevelsState, (std::vector<std::int32_t>{2, O}));
    Store().SetCurrentChapterNum(2);
    EXPECT_EQ(Store().LevelsData(), nullptr);
    EXPECT_EQ(Store().GetLevelDataByChapter(-1), nullptr);
    EXPECT_EQ(Store().GetLevelDataByChapter(2), nullptr);
}

// The stored rows go to disk as they are; the loaded rows are what the store must hold in memory
// afterwards.
struct RepairCase {
    const char* name;
    Progress stored;
    Progress loaded;
};

class SaveManagerRepair : public SaveManagerProgressTest,
                          public testing::WithParamInterface<RepairCase> {};

// The file is written before the first call of Store(), which is what loads it; in the other order
// the store would start without progress.
TEST_P(SaveManagerRepair, TheLastLevelReachedLoadsOpen) {
    WriteFile(GetParam().stored);
    ASSERT_TRUE(Store().ChaptersData);
    EXPECT_EQ(ToProgress(*Store().ChaptersData), GetParam().loaded);
}

// Only the very last entry is repaired, and it is replaced rather than followed by a new one: {3,
// 3} loads as {3, O}, losing that level's stars. A locked level further forward stays, as {L, 1,
// L} becoming {L, 1, O} shows. Where there is no last entry one is added, so an empty last chapter
// becomes {O} and an empty list gets a first chapter with one open level.
INSTANTIATE_TEST_SUITE_P(
    Loading, SaveManagerRepair,
    testing::Values(RepairCase{"Consistent", {{3, O}}, {{3, O}}},
                    RepairCase{"EndsPassed", {{3, 3, 3, 3, 3}, {2, P}}, {{3, 3, 3, 3, 3}, {2, O}}},
                    RepairCase{"EndsLocked", {{L, 1, L}}, {{L, 1, O}}},
                    RepairCase{"EndsWithStars", {{3, 3}}, {{3, O}}},
                    RepairCase{"LastChapterEmpty", {{3, 3, 3, 3, 3}, {}}, {{3, 3, 3, 3, 3}, {O}}},
                    RepairCase{"NoChapters", {}, {{O}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerProgressTest, ADamagedFileLoadsNoProgressAndOutlivesTheNextWin) {
    const std::vector<std::uint8_t> damaged{0, 1, 0, 0, 0, 0xff, 0xff};
    // Write answers with a failure, so an empty answer means the bytes are on disk. They go
    // through SaveFile because SaveGameSystem writes only whole save objects.
    ASSERT_FALSE(SaveFile::Write(dir_, "sluvet_save", damaged));
    engine::LogCapture log;
    // This first call of Store() does the loading, so the log capture has to be in place before
    // it. The single error counted below comes from that load, after which the save's own name is
    // free again.
    EXPECT_FALSE(Store().ChaptersData);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist("sluvet_save"));

    Win(0, 0, LevelStateEnum::ThreeStars);
    EXPECT_EQ(FileProgress(), (Progress{{3, O}}));
    // The win above has written a new save under the usual name, so the damaged one must be found
    // under another. Exactly one such file with the same bytes shows that it was moved and not
    // overwritten.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        if (SaveFile::IsKeptAside(entry.path().filename().string(), "sluvet_save.sav"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    std::string error;
    EXPECT_EQ(SaveFile::ReadAt(kept[0], error), damaged);
}

// A file the formatter peer reads without complaint, with one level value this game does not
// know: it loads, and the value survives the next win's write.
TEST_F(SaveManagerProgressTest, AnUnknownLevelValueLoadsAndIsWrittenBackAsItWas) {
    // The unknown 4 sits in chapter 0 while the win goes to chapter 1. The save is written as a
    // whole, so the 4 has to pass through loading and writing unchanged.
    WriteFile({{3, 4, 3, 3, 3}, {3, O}});
    ASSERT_TRUE(Store().ChaptersData);
    Win(1, 1, LevelStateEnum::TwoStars);
    EXPECT_EQ(FileProgress(), (Progress{{3, 4, 3, 3, 3}, {3, 2, O}}));
}

// The win creates the file and the setters create keys, so there is something of both kinds to
// delete.
TEST_F(SaveManagerProgressTest, DeleteAllSavesLeavesNoFileAndNoKeySoTheNextLaunchIsAFirstStart) {
    Win(0, 0, LevelStateEnum::OneStar);
    Store().SetFirstStart(false);
    Store().SetSessionsCount(4);
    world_.prefs().SetInt("tutorial", 0);
    ASSERT_TRUE(SaveGameSystem::DoesSaveGameExist("sluvet_save"));

    EXPECT_TRUE(Store().DeleteAllSaves());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sluvet_save.sav"));
    EXPECT_TRUE(world_.prefs().All().empty());
    // A second Preferences opened on the same folder sees only what is on disk, which shows that
    // the clearing was written and not just done in memory.
    engine::Preferences nextLaunch;
    nextLaunch.Open(dir_);
    EXPECT_TRUE(nextLaunch.All().empty());
    // It was set to false above, so true can only be the default for a missing key.
    EXPECT_TRUE(Store().FirstStart());
}

TEST_F(SaveManagerProgressTest, DeleteAllSavesThatCannotDeleteTheFileSaysSoAndStillClearsKeys) {
    // A directory with something in it stands where the save file belongs, so the delete fails.
    // The keys must be cleared all the same.
    std::filesystem::create_directories(dir_ / "sluvet_save.sav" / "inside");
    world_.prefs().SetInt("sound", 0);
    EXPECT_FALSE(Store().DeleteAllSaves());
    EXPECT_FALSE(world_.prefs().HasKey("sound"));
}

}  // namespace
}  // namespace aqueduct
