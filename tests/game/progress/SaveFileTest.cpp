// Tests of SaveFile: the save file on disk: "<name>.sav" in a given directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/progress/save/SaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t fill) {
    return std::vector<std::uint8_t>(size, fill);
}

std::vector<std::uint8_t> ReadBack(const TempDir& dir, const std::string& name) {
    std::string error;
    auto bytes = SaveFile::Read(dir.path(), name, error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

std::size_t FilesIn(const TempDir& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                                  std::filesystem::directory_iterator()));
}

TEST(SaveFile, WithNoFileNothingExistsNothingReadsAndDeleteSucceeds) {
    TempDir dir;
    std::string error;
    EXPECT_EQ(SaveFile::Path(dir.path(), "sluvet_save"), dir / "sluvet_save.sav");
    EXPECT_FALSE(SaveFile::Exists(dir.path(), "sluvet_save"));
    EXPECT_FALSE(SaveFile::Read(dir.path(), "sluvet_save", error));
    EXPECT_NE(error.find("sluvet_save.sav"), std::string::npos) << error;
    EXPECT_TRUE(SaveFile::Delete(dir.path(), "sluvet_save", error)) << error;
}

TEST(SaveFile, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    ASSERT_FALSE(SaveFile::Write(dir.path(), "game", Bytes(5000, 1)));
    ASSERT_FALSE(SaveFile::Write(dir.path(), "game", Bytes(7, 2)));
    EXPECT_TRUE(SaveFile::Exists(dir.path(), "game"));
    EXPECT_EQ(ReadBack(dir, "game"), Bytes(7, 2));
    EXPECT_EQ(FilesIn(dir), 1u);
    std::string error;
    EXPECT_TRUE(SaveFile::Delete(dir.path(), "game", error)) << error;
    EXPECT_FALSE(SaveFile::Exists(dir.path(), "game"));
}

TEST(SaveFile, FailedWriteKeepsThePreviousFile) {
    TempDir dir;
    ASSERT_FALSE(SaveFile::Write(dir.path(), "game", Bytes(100, 3)));
    std::optional<std::string> failure;
    {
        FileSizeLimit limit(1000);
        failure = SaveFile::Write(dir.path(), "game", Bytes(5000, 4));
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("cannot write"), std::string::npos) << *failure;
    EXPECT_EQ(ReadBack(dir, "game"), Bytes(100, 3));
    EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(SaveFile, WriteIntoAMissingDirectoryReportsWhy) {
    TempDir dir;
    auto failure = SaveFile::Write(dir / "missing", "game", Bytes(3, 0));
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("missing"), std::string::npos) << *failure;
}

TEST(SaveFile, DeleteThatFailsSaysSo) {
    TempDir dir;
    std::filesystem::create_directories(dir / "game.sav" / "inside");
    std::string error;
    EXPECT_FALSE(SaveFile::Delete(dir.path(), "game", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
