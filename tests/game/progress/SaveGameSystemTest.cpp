// Tests of the save file on disk: absent, written, truncated and damaged files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frontends/headless/EventStream.h"
#include "game/progress/SaveGameSystem.h"
#include "game/progress/save/NrbfReader.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/SaveLimits.h"
#include "game/progress/save/Saves.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

// Runs SaveGameSystem against real files in a temporary folder, which the fixture makes the
// world's data directory before each test. Saves go out through SaveGame and come back through
// LoadGame, while some tests put raw bytes at the same path to stand for damage. Results are
// judged by the reloaded lists, the files left in the folder, the captured log and the events
// reported. The static calls take only a save name, so the world's data path decides where they
// read and write.
constexpr const char* kName = "sluvet_save";

// The list is always present, even with no chapters: Chapters({}) holds an empty list, while
// Saves{} holds none, and the round trip must keep the two apart.
Saves Chapters(std::vector<std::vector<std::int32_t>> chapters) {
    Saves saves(std::vector<LevelsData>{});
    for (auto& levels : chapters)
        saves.ChaptersData->push_back(LevelsData{std::move(levels), ""});
    return saves;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveGameSystemTest : public testing::Test {
  protected:
    void SetUp() override { world_.app().persistentDataPath = dir_; }

    std::filesystem::path SaveFilePath() const { return dir_ / "sluvet_save.sav"; }
    // Gives null both when nothing was loaded and when the loaded object is not a Saves; in the
    // second case the base pointer still owns the object and frees it.
    std::unique_ptr<Saves> Load() {
        std::unique_ptr<SaveGame> loaded = SaveGameSystem::LoadGame(kName);
        auto* saves = dynamic_cast<Saves*>(loaded.get());
        if (!saves)
            return nullptr;
        // Ownership is given up only after the cast has succeeded, and the same object is wrapped
        // again on the next line; without the release both pointers would delete it.
        loaded.release();
        return std::unique_ptr<Saves>(saves);
    }

    const std::filesystem::path dir_ = testing_support::TempFolder("save-game");
    engine::World world_;
};

struct RoundTrip {
    const char* name;
    Saves saves;
};

class SaveGameSystemRoundTrip : public SaveGameSystemTest,
                                public testing::WithParamInterface<RoundTrip> {};

TEST_P(SaveGameSystemRoundTrip, WhatIsWrittenLoadsBackTheSame) {
    ASSERT_TRUE(SaveGameSystem::SaveGame(GetParam().saves, kName));
    EXPECT_TRUE(SaveGameSystem::DoesSaveGameExist(kName));
    std::unique_ptr<Saves> loaded = Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, GetParam().saves);
}

// The cases cover no list, an empty list, and chapters using the states 3 down to -2 with an empty
// chapter between two filled ones.
INSTANTIATE_TEST_SUITE_P(
    Lists, SaveGameSystemRoundTrip,
    testing::Values(RoundTrip{"Absent", Saves{}}, RoundTrip{"Empty", Chapters({})},
                    RoundTrip{"EveryState", Chapters({{3, 2, 1, 0, -1}, {}, {-2, -1, 3}})}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (SaveFile::IsKeptAside(entry.path().filename().string(), "sluvet_save.sav"))
            kept.push_back(entry.path());
    // Directory iteration has no set order. The damage test takes the last name as the newest file
    // and compares the others by position, so it relies on the names sorting in the order they
    // were made.
    std::sort(kept.begin(), kept.end());
    return kept;
}

// A damaged file is moved aside under a dated name before anything can replace it; a second
// damage gets a name of its own, and the log says where each went.
TEST_F(SaveGameSystemTest, ADamagedFileIsKeptAsideNeverReplaced) {
    ASSERT_TRUE(SaveGameSystem::SaveGame(Chapters({{3, 3, -1}, {2, -1}}), kName));
    std::vector<std::uint8_t> bytes = FileBytes(SaveFilePath());
    bytes.resize(bytes.size() / 2);
    std::string reason;
    // Makes sure half the file really is unreadable, so the load below meets damage and not a
    // shorter valid save.
    ASSERT_FALSE(NrbfReader::Read(bytes, reason));
    const std::vector<std::uint8_t> second(10, 0xee);

    for (const auto& damaged : {bytes, second}) {
        // Writes the raw bytes straight to the save path, replacing the good save that the
        // previous step left there.
        ASSERT_FALSE(SaveFile::WriteAt(SaveFilePath(), damaged));
        // A new capture in each round keeps the error count at one per damaged file.
        engine::LogCapture log;
        EXPECT_EQ(SaveGameSystem::LoadGame(kName), nullptr);
        ASSERT_EQ(log.ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains("it is kept as " + KeptAside(dir_).back().string(), true))
            << log.Lines().front().text;
        // The damaged file was moved, not copied, so its old name is free again.
        EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist(kName));
        // Saving over the freed name must leave the kept file alone; the byte comparisons after
        // the loop confirm it for both rounds.
        ASSERT_TRUE(SaveGameSystem::SaveGame(Chapters({{-1}}), kName));
    }
    const auto kept = KeptAside(dir_);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(FileBytes(kept[0]), bytes);
    EXPECT_EQ(FileBytes(kept[1]), second);
}

// The platform is asked to keep the data as soon as there is progress: when a save is written
// or read, not while there is none, a damaged one or one that could not be written.
TEST_F(SaveGameSystemTest, ThePlatformIsAskedToKeepTheDataOnceThereIsProgress) {
    int asked = 0;
    world_.app().keepData = [&asked] { ++asked; };
    EXPECT_EQ(Load(), nullptr);
    // Ten bytes that do not form a save: the file exists, yet loading it must not count as
    // progress.
    ASSERT_FALSE(SaveFile::WriteAt(SaveFilePath(), std::vector<std::uint8_t>(10, 0xee)));
    EXPECT_EQ(Load(), nullptr);
    Saves huge = Chapters({});
    // One chapter with kMaxEntries levels is already more than SaveGame accepts, so this write
    // fails before any progress is stored.
    huge.ChaptersData->push_back(
        LevelsData{std::vector<std::int32_t>(SaveLimits::kMaxEntries, 1), ""});
    EXPECT_FALSE(SaveGameSystem::SaveGame(huge, kName));
    EXPECT_EQ(asked, 0) << "no progress yet";
    ASSERT_TRUE(SaveGameSystem::SaveGame(Chapters({{2, -1}}), kName));
    EXPECT_EQ(asked, 1) << "a save written";
    ASSERT_NE(Load(), nullptr);
    // The count is cumulative: one from the write above and one from this read.
    EXPECT_EQ(asked, 2) << "a save read";
}

// A list the reader would refuse never replaces a file it reads.
TEST_F(SaveGameSystemTest, ProgressBeyondTheLimitsIsNotWritten) {
    const Saves before = Chapters({{3, -1}});
    ASSERT_TRUE(SaveGameSystem::SaveGame(before, kName));
    Saves huge = Chapters({});
    huge.ChaptersData->push_back(
        LevelsData{std::vector<std::int32_t>(SaveLimits::kMaxEntries, 1), ""});
    engine::LogCapture log;
    EXPECT_FALSE(SaveGameSystem::SaveGame(huge, kName));
    EXPECT_TRUE(log.Contains("more than a save file can", true));
    // Reading the file again shows that the refused write left the earlier save whole.
    std::unique_ptr<Saves> loaded = Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, before);
}

TEST_F(SaveGameSystemTest, EveryWriteIsReportedWithTheChaptersAsCloudText) {
    // The stream is created before the saves so that it catches both writes.
    EventStream events(world_, nullptr);
    ASSERT_TRUE(SaveGameSystem::SaveGame(Chapters({{2, -1}}), kName));
    ASSERT_TRUE(SaveGameSystem::SaveGame(Saves{}, kName));
    std::vector<std::string> written;
    for (const auto& line : events.Lines())
        if (line["event"] == "SaveWritten")
            written.push_back(line["chapters"].get<std::string>());
    // A save without a list is still reported, with the text null in place of an Items object, and
    // the events keep the order of the writes.
    EXPECT_EQ(written, (std::vector<std::string>{R"({"Items":[{"LevelsState":[2,-1],"name":""}]})",
                                                 "null"}));
}

TEST_F(SaveGameSystemTest, WithoutADataDirectoryNothingIsWrittenAnywhere) {
    // Undoes the path set by the fixture. An empty directory joined with a file name gives a
    // relative path, which would land in the working directory.
    world_.app().persistentDataPath.clear();
    const std::filesystem::path stray = std::filesystem::current_path() / "sluvet_save.sav";
    const bool strayBefore = std::filesystem::exists(stray);
    EXPECT_FALSE(SaveGameSystem::SaveGame(Chapters({{-1}}), kName));
    EXPECT_FALSE(SaveGameSystem::DoesSaveGameExist(kName));
    EXPECT_EQ(SaveGameSystem::LoadGame(kName), nullptr);
    // Compared with the state before the calls, since the working directory may already hold a
    // file of that name.
    EXPECT_EQ(std::filesystem::exists(stray), strayBefore);
}

}  // namespace
}  // namespace aqueduct
