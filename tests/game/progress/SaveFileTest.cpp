// Tests of SaveFile: the save file on disk: "<name>.sav" in a given directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/progress/save/SaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

// Checks how a named save is written, replaced, found, read back and deleted in a temporary
// folder, and how a failed write is reported. Payloads are one byte value repeated, so length and
// fill together show which write a later read returned.
std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t fill) {
    return std::vector<std::uint8_t>(size, fill);
}

std::vector<std::uint8_t> ReadBack(const std::filesystem::path& dir, const std::string& name) {
    std::string error;
    auto bytes = SaveFile::Read(dir, name, error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

std::size_t FilesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
}

TEST(SaveFile, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const auto dir = testing_support::TempFolder("save-file");
    // The result holds a failure message when the write fails, so a false value here means
    // success.
    ASSERT_FALSE(SaveFile::Write(dir, "game", Bytes(5000, 1)));
    // The second payload is much shorter, 7 bytes after 5000, so any tail left from the first
    // would make the comparison below fail.
    ASSERT_FALSE(SaveFile::Write(dir, "game", Bytes(7, 2)));
    EXPECT_TRUE(SaveFile::Exists(dir, "game"));
    EXPECT_EQ(ReadBack(dir, "game"), Bytes(7, 2));
    EXPECT_EQ(FilesIn(dir), 1u);
    std::string error;
    EXPECT_TRUE(SaveFile::Delete(dir, "game", error)) << error;
    EXPECT_FALSE(SaveFile::Exists(dir, "game"));
}

TEST(SaveFile, WriteIntoAMissingDirectoryReportsWhy) {
    const auto dir = testing_support::TempFolder("save-file");
    auto failure = SaveFile::Write(dir / "missing", "game", Bytes(3, 0));
    ASSERT_TRUE(failure);
    // The message has to name the path that could not be written.
    EXPECT_NE(failure->find("missing"), std::string::npos) << *failure;
}

}  // namespace
