// Tests of the aqueduct-save command.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/MonoSaveHelper.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

ProcessResult Tool(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(AQ_BINARY_DIR) + "/tools/aqueduct-save");
    return RunProcess(args);
}

TEST(SaveTool, WriteThenShowGivesTheSameText) {
    TempDir dir;
    const std::string file = (dir / "sluvet_save.sav").string();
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
    TempDir dir;
    const std::string file = (dir / "broken.sav").string();
    ASSERT_EQ(Tool({"write", file, R"({"Items":[{"LevelsState":[1],"name":""}]})"}).exitCode, 0);
    std::filesystem::resize_file(file, 40);
    ProcessResult shown = Tool({"show", file});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_TRUE(shown.out.empty());
    EXPECT_NE(shown.err.find("stream ends early"), std::string::npos) << shown.err;
}

TEST(SaveTool, BadArgumentsPrintUsageAndExitTwo) {
    const std::vector<std::vector<std::string>> cases{
        {}, {"show"}, {"frob", "x.sav"}, {"write", "x.sav"}, {"show", "a.sav", "b.sav"}};
    for (const auto& args : cases) {
        ProcessResult result = Tool(args);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage"), std::string::npos) << result.err;
    }
}

TEST(SaveTool, WriteRefusesTextThatIsNotACloudList) {
    TempDir dir;
    ProcessResult result =
        Tool({"write", (dir / "x.sav").string(), R"({"Items":[{"LevelsState":[9]}]})"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("not a level state"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.sav"));
}

TEST(SaveTool, ShowsAFileTheDotNetFormatterWrote) {
    std::string why = MonoSaveHelper::Unavailable();
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    TempDir dir;
    const std::string text =
        R"({"Items":[{"LevelsState":[3,2,1,0],"name":""},{"LevelsState":[-1],"name":""}]})";
    ProcessResult written = MonoSaveHelper::Write(dir / "dotnet.sav", text, 2);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    ProcessResult shown = Tool({"show", (dir / "dotnet.sav").string()});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, text + "\n");
}

}  // namespace
