// Tests of the aqueduct-save command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/MonoSaveHelper.h"
#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace {

// Each argument stays an element of its own, so the JSON texts below, full of quotes and brackets,
// need no escaping. The path is joined by the compiler, which requires AQ_BINARY_DIR to be a
// string literal.
ProcessResult Tool(const std::vector<std::string>& args) {
    std::vector<std::string> command{AQ_BINARY_DIR "/tools/aqueduct-save"};
    command.insert(command.end(), args.begin(), args.end());
    return RunProcess(command);
}

TEST(SaveTool, WriteThenShowGivesTheSameText) {
    const auto dir = testing_support::TempFolder("save-tool");
    const std::string file = (dir / "sluvet_save.sav").string();
    // A list with an entry, an empty list and null must stay distinct through the file. All three
    // go to the same path, so each write also has to replace the save before it completely.
    for (std::string text :
         {R"({"Items":[{"LevelsState":[2,-1],"name":""}]})", R"({"Items":[]})", "null"}) {
        ProcessResult written = Tool({"write", file, text});
        ASSERT_EQ(written.exitCode, 0) << written.err;
        ProcessResult shown = Tool({"show", file});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.out, text + "\n");
    }
}

TEST(SaveTool, ShowOnADamagedFileExitsOneWithTheReason) {
    const auto dir = testing_support::TempFolder("save-tool");
    const std::string file = (dir / "broken.sav").string();
    ASSERT_EQ(Tool({"write", file, R"({"Items":[{"LevelsState":[1],"name":""}]})"}).exitCode, 0);
    // Cutting a valid save to its first 40 bytes leaves the beginning intact, so the reader gets
    // under way and then runs out of data. That is why the reason is an early end and not a
    // missing header.
    std::filesystem::resize_file(file, 40);
    ProcessResult shown = Tool({"show", file});
    EXPECT_EQ(shown.exitCode, 1);
    // Nothing may be printed from the part that could still be read.
    EXPECT_TRUE(shown.out.empty());
    EXPECT_NE(shown.err.find("stream ends early"), std::string::npos) << shown.err;
}

// The reproduction of the slow file: 40,000 primitive arrays of Null elements, each declaring
// every byte left as its length. It is refused at its first record.
TEST(SaveTool, TheSlowFileIsRefusedAtItsFirstRecord) {
    const auto dir = testing_support::TempFolder("save-tool");
    const std::filesystem::path file = dir / "slow.sav";
    std::vector<std::uint8_t> bytes{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const int records = 40000;
    // Each record is 10 bytes: one byte, two 32-bit numbers and one more byte. With the 17 opening
    // bytes the file comes to 400,017.
    const std::size_t total = bytes.size() + records * 10;
    // Appends the number with its lowest byte first, whatever the byte order of the machine; the
    // cast keeps the low 8 bits after each shift.
    const auto int32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    for (int k = 0; k < records; ++k) {
        bytes.push_back(0x0f);
        int32(static_cast<std::uint32_t>(10 + k));
        // The 4 stands for the length field itself, which is not written yet. In the first record
        // 22 bytes precede it, so it declares 400,017 - 26 = 399,991, exactly what follows it. No
        // length is larger than the rest of the file, so a check against the file's size alone
        // would let it pass.
        int32(static_cast<std::uint32_t>(total - (bytes.size() + 4)));  // every byte left
        bytes.push_back(0x11);
    }
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    ProcessResult shown = Tool({"show", file.string()});
    EXPECT_EQ(shown.exitCode, 1);
    // 0x11 is 17, and byte 27 is the end of the first record (17 + 10). This position proves that
    // the reader stopped there and did not go through the other 39,999.
    EXPECT_NE(shown.err.find("primitive array of element type 17 at byte 27"), std::string::npos)
        << shown.err;
}

// A save the game set aside reads again (here: one an older version refused for a level value
// it did not know); restoring it keeps the save it replaces aside in turn.
TEST(SaveTool, RestorePutsAKeptSaveBackAndLosesNothing) {
    const auto dir = testing_support::TempFolder("save-tool");
    const std::string save = (dir / "sluvet_save.sav").string();
    // The name has the form the tool gives to saves it sets aside, so the search below must leave
    // this file out by its path.
    const std::string kept = save + ".bad-20260101-120000";
    const std::string keptText = R"({"Items":[{"LevelsState":[3,4,-1],"name":""}]})";
    const std::string freshText = R"({"Items":[{"LevelsState":[-1],"name":""}]})";
    ASSERT_EQ(Tool({"write", kept, keptText}).exitCode, 0);
    ASSERT_EQ(Tool({"write", save, freshText}).exitCode, 0);

    ProcessResult restored = Tool({"restore", kept, save});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(Tool({"show", save}).out, keptText + "\n");
    // Restoring copies the kept save and does not move it, so it can be restored again.
    EXPECT_EQ(Tool({"show", kept}).out, keptText + "\n");
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The replaced save must turn up under a new name with the same prefix, hold the old text
        // and be named in the output, so that the player can find it.
        if (name.rfind("sluvet_save.sav.bad-", 0) == 0 && entry.path() != kept) {
            ++asideCount;
            EXPECT_EQ(Tool({"show", entry.path().string()}).out, freshText + "\n");
            EXPECT_NE(restored.out.find(entry.path().string()), std::string::npos) << restored.out;
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST(SaveTool, RestoreOfAFileThatStillCannotBeReadChangesNothing) {
    const auto dir = testing_support::TempFolder("save-tool");
    const std::string save = (dir / "sluvet_save.sav").string();
    const std::string kept = save + ".bad-20260101-120000";
    // Too broken to be read at all. Restore has to find that out before it touches the current
    // save.
    std::ofstream(kept) << "damaged";
    const std::string text = R"({"Items":[{"LevelsState":[2,-1],"name":""}]})";
    ASSERT_EQ(Tool({"write", save, text}).exitCode, 0);
    ProcessResult restored = Tool({"restore", kept, save});
    EXPECT_EQ(restored.exitCode, 1);
    EXPECT_NE(restored.err.find("no header record"), std::string::npos) << restored.err;
    EXPECT_EQ(Tool({"show", save}).out, text + "\n");
    // Two files, the save and the kept one: a refused restore leaves neither a copy set aside nor
    // a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST(SaveTool, BadArgumentsPrintUsageAndExitTwo) {
    // No command, an unknown command, and too few or too many files. Exit code 2 keeps such calls
    // apart from a file that can't be read, which gives 1.
    const std::vector<std::vector<std::string>> cases{{},
                                                      {"show"},
                                                      {"frob", "x.sav"},
                                                      {"write", "x.sav"},
                                                      {"show", "a.sav", "b.sav"},
                                                      {"restore"},
                                                      {"restore", "a.sav"}};
    for (const auto& args : cases) {
        ProcessResult result = Tool(args);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage"), std::string::npos) << result.err;
    }
}

TEST(SaveTool, WriteRefusesTextThatIsNotACloudList) {
    const auto dir = testing_support::TempFolder("save-tool");
    ProcessResult result =
        Tool({"write", (dir / "x.sav").string(), R"({"Items":[{"LevelsState":[4294967298]}]})"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("not a 32-bit level state"), std::string::npos) << result.err;
    // The text is refused before the file is created, so no empty or partial save is left behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.sav"));
}

TEST(SaveTool, ShowsAFileTheDotNetFormatterWrote) {
    std::string why = MonoSaveHelper::Unavailable();
    // Without the helper the test is skipped with the reason; GTEST_SKIP returns from the test, so
    // nothing below it runs.
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    const auto dir = testing_support::TempFolder("save-tool");
    const std::string text =
        R"({"Items":[{"LevelsState":[3,2,1,0],"name":""},{"LevelsState":[-1],"name":""}]})";
    // Here the file does not come from the tool's own writer. A mistake that write and show have
    // in common would cancel out in the round trip above, but not here.
    ProcessResult written = MonoSaveHelper::Write(dir / "dotnet.sav", text, 2);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    ProcessResult shown = Tool({"show", (dir / "dotnet.sav").string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, text + "\n");
}

}  // namespace
