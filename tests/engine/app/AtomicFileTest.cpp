// Tests of the atomic whole-file write and the clean-up of leftovers from killed writes.

#include "engine/app/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/RegularFile.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Puts the atomic write, the clean-up of leftovers and the size-limited reader to work on real
// files, and judges them by what the folder then holds. Content reads a file back as raw bytes and
// gives an empty string for one that cannot be opened, so a match with non-empty text also shows
// that the file is there.
std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AtomicFile, ReplacesTheFileAndLeavesOnlyIt) {
    const auto dir = testing_support::TempFolder("atomic-file");
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(dir / "save", "first", error)) << error;
    ASSERT_TRUE(AtomicFile::Write(dir / "save", "second", error)) << error;
    EXPECT_EQ(Content(dir / "save"), "second");
    // The empty braces are the end iterator. One entry means neither write left a temporary file
    // beside "save"; the folder has to start empty for this count to hold.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

// Only the leftovers of the files named, by their full names: a user's "thesis.tmp-backup" has
// the pattern's shape but is no leftover of ours.
TEST(AtomicFile, OnlyTheLeftoversOfTheNamedFilesAreRemovedAndNothingElse) {
    const auto dir = testing_support::TempFolder("atomic-file");
    std::ofstream(dir / "kept") << "progress";
    const char* ours[] = {"sluvet_save.sav.tmp-a1B2c3", "prefs.json.tmp-XXXXXX"};
    for (const char* name : ours)
        std::ofstream(dir / name) << "half a write";
    std::filesystem::create_symlink(dir / "kept", dir / "GPGS.tmp-zzzzzz");
    // Near misses: "GPGS.tmp-abcdefg" has seven characters after the dash where the leftovers have
    // six, "prefs.json.tmp-ab-12" has five, "xprefs.json" has a letter in front, and "sluvet_save"
    // lacks its ".sav".
    const char* others[] = {"prefs.json.tmp",       "notes.tmp-1",
                            "a.tmp-1234567",        "plain",
                            "thesis.tmp-backup",    "notes.sav.tmp-abc123",
                            "prefs.json.tmp-ab-12", "xprefs.json.tmp-a1B2c3",
                            "GPGS.tmp-abcdefg",     "sluvet_save.tmp-a1B2c3"};
    for (const char* name : others)
        std::ofstream(dir / name) << "not ours";
    // The name fits the pattern in full, so only its being a folder keeps it.
    std::filesystem::create_directory(dir / "prefs.json.tmp-abcdef");

    AtomicFile::RemoveLeftovers(dir, {"sluvet_save.sav", "prefs.json", "GPGS"});

    EXPECT_EQ(Content(dir / "kept"), "progress") << "a link is removed, never followed";
    for (const char* name : ours)
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    // Asks about the link itself: exists() would follow it, and would also say no to a link left
    // dangling.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "GPGS.tmp-zzzzzz"));
    for (const char* name : others)
        EXPECT_EQ(Content(dir / name), "not ours") << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.tmp-abcdef"));
}

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheLimit) {
    const auto dir = testing_support::TempFolder("atomic-file");
    std::ofstream(dir / "small") << "12345";
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::string error;
    RegularFile::Failure failure = RegularFile::Failure::None;
    // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(RegularFile::Read(dir / "small", 5, error), "12345");
    EXPECT_FALSE(RegularFile::Read(dir / "small", 4, error));
    EXPECT_NE(error.find("larger than 4 bytes"), std::string::npos) << error;
    EXPECT_FALSE(RegularFile::Read(dir / "fifo", 100, error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(RegularFile::Read(dir, 100, error));
    EXPECT_FALSE(RegularFile::Read(dir / "none", 100, error, &failure));
    EXPECT_EQ(failure, RegularFile::Failure::Missing);
    std::ofstream(dir / "file") << "a file";
    EXPECT_FALSE(RegularFile::Read(dir / "file" / "inside", 100, error, &failure));
    EXPECT_EQ(failure, RegularFile::Failure::CannotOpen) << "a folder's problem, not a file's";
}

}  // namespace
}  // namespace engine
