// Tests of CommandLine: the options of the `aqueduct` command.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "app/DeviceLocale.h"
#include "support/TempFolder.h"

namespace {

using aqueduct::CommandLine;

// Checks the command line at two depths. The first tests call the parsers directly and look at the
// values read or at the text of the refusal; the others start the built program through the shell
// and judge it by its exit status and captured output. Status 0 stands for a normal run, 2 for bad
// options, content or scripts, and 3 for a script step that could not be done. The program tests
// need the binary under AQ_BINARY_DIR.
TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto cl = CommandLine::Parse({"--headless", "--data-dir", "/tmp/d", "--events", "--seconds",
                                  "2.5", "--dt", "0.02", "--date", "2024-02-29", "--lang", "zh",
                                  "--size", "720x1280", "--hold", "--puzzle", "11036-nbw2"},
                                 error);
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(*cl->dataDir, "/tmp/d");
    EXPECT_DOUBLE_EQ(*cl->seconds, 2.5);
    EXPECT_FLOAT_EQ(cl->dt, 0.02f);
    // 2024 is a leap year, so 29 February is accepted; the refusals below include the same day of
    // 2023.
    EXPECT_EQ(cl->date->day, 29);
    // The second number of 720x1280 is the height.
    EXPECT_EQ(cl->height, 1280);
    EXPECT_TRUE(cl->hold);
    EXPECT_EQ(cl->puzzle, "11036-nbw2") << "checked once the content is known";
}

// One refused command line and a piece of text its error message must contain.
struct BadArguments {
    std::vector<std::string> args;
    std::string mentions;
};

class BadCommandLine : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadCommandLine, IsRefusedNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, error));
    // An error left empty fails too, because the expected texts are not empty.
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Several rows sit just outside a limit: 0.00005 is under the smallest step of 0.0001, and
// 1000000001 is one second over the longest run. The row with --data-dir followed by --events
// checks that an option is not swallowed as the missing value. The /etc/hostname row needs that
// path to be an ordinary file on the test machine.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(
        BadArguments{{"--frobnicate"}, "--frobnicate"}, BadArguments{{"--seconds"}, "--seconds"},
        BadArguments{{"--seconds", "soon"}, "soon"}, BadArguments{{"--dt", "0"}, "--dt"},
        BadArguments{{"--dt", "0.00005"}, "0.0001 to 1"},
        BadArguments{{"--dt", "1.5"}, "0.0001 to 1"}, BadArguments{{"--dt", "1e308"}, "--dt"},
        // Times whose count of frames or clock does not fit: 1e20 used to end the run at t = 0.
        BadArguments{{"--seconds", "1e20"}, "--seconds takes a number of seconds from 0 to"},
        BadArguments{{"--seconds", "1000000001"}, "1000000000"},
        BadArguments{{"--at", "1e300"}, "--at"},
        BadArguments{{"--content", "/nonexistent/aq-levels"}, "does not exist"},
        BadArguments{{"--content", "/etc/hostname"}, "is not a folder"},
        BadArguments{{"--date", "2023-02-29"}, "2023-02-29"},
        BadArguments{{"--date", "24-12-2026"}, "--date"},
        BadArguments{{"--size", "huge"}, "--size"},
        BadArguments{{"--data-dir", "--events"}, "--data-dir"},
        BadArguments{{"--level", "3"}, "CHAPTER:LEVEL"}, BadArguments{{"--level", "1:-2"}, "1:-2"},
        BadArguments{{"--level", "a:b"}, "a:b"}, BadArguments{{"--level", "1:2:3"}, "1:2:3"}));

// A level the command line names must lie within the chapters in use; the message says what
// they hold.
TEST(CommandLine, TheLevelToOpenMustLieWithinTheChapters) {
    std::string error;
    auto cl = CommandLine::Parse({"--level", "1:11"}, error);
    ASSERT_TRUE(cl && cl->level) << error;
    EXPECT_EQ(cl->level->ChapterNum, 1);
    EXPECT_EQ(cl->level->LevelNum, 11);
    // Two chapters of twelve levels, both counted from 0, so 1:11 is the very last level allowed.
    const std::vector<int> chapters{12, 12};
    EXPECT_TRUE(CommandLine::LevelInChapters(*cl->level, chapters, error)) << error;
    const struct {
        aqueduct::LevelAndChapterNum level;
        // Each case is one step too far: chapter 2 when the last is 1, and level 12 when the last
        // is 11.
        const char* mentions;
    } outside[] = {{{2, 0}, "chapters 0 .. 1"}, {{1, 12}, "levels 0 .. 11"}};
    for (const auto& c : outside) {
        EXPECT_FALSE(CommandLine::LevelInChapters(c.level, chapters, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

// The game itself: the level opens straight away, on a first start as later; outside the
// chapters the program stops with status 2 and names the problem.
TEST(CommandLine, LevelOpensThatLevelAndRefusesOneOutsideTheChapters) {
    const auto dir = testing_support::TempFolder("open-level");
    const std::string game = std::string(AQ_BINARY_DIR) + "/app/aqueduct --headless --events" +
                             " --data-dir " + (dir / "data").string() + " --seconds 6";
    const std::string out = (dir / "out.txt").string();
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code. Errors are
    // sent to the same file as the event lines.
    ASSERT_EQ(WEXITSTATUS(std::system((game + " --level 1:4 > " + out + " 2>&1").c_str())), 0);
    std::ifstream in(out);
    const std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four board cells plus the source and the exit make the 6.
    EXPECT_NE(lines.find(R"("event":"BoardLoadingFinishedEvent","cells":6)"), std::string::npos)
        << "Level_1_4 is a 2 x 2 board with its source and exit";
    EXPECT_NE(lines.find(R"("event":"SkyBecomeClear")"), std::string::npos);

    // Overwrites out.txt, whose first contents are already held in lines. Chapter 12 is the first
    // one past the end.
    EXPECT_EQ(WEXITSTATUS(std::system((game + " --level 12:0 > " + out + " 2>&1").c_str())), 2);
    std::ifstream refused(out);
    const std::string message((std::istreambuf_iterator<char>(refused)),
                              std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("--level 12:0: Chapters.json has chapters 0 .. 11"), std::string::npos)
        << message;
}

// The language stands before the underscore and the region after it, cut off at a dot or an at
// sign. The name C holds no language, and English is expected for it.
TEST(DeviceLocale, LanguageAndRegionComeFromTheLocaleName) {
    EXPECT_EQ(aqueduct::DeviceLocale::Parse("zh_CN.UTF-8").language, "zh");
    EXPECT_EQ(aqueduct::DeviceLocale::Parse("zh_CN.UTF-8").region, "CN");
    EXPECT_EQ(aqueduct::DeviceLocale::Parse("en_GB@euro").region, "GB");
    EXPECT_EQ(aqueduct::DeviceLocale::Parse("C").language, "en");
}

// The game binary itself: exit status and event lines.
std::string RunGame(const std::string& args, int& status) {
    const std::string out = (testing_support::TempFolder("run") / "output.txt").string();
    const std::string command =
        std::string(AQ_BINARY_DIR) + "/app/aqueduct " + args + " > " + out + " 2>&1";
    // Returns only when the game has exited, so the output file is complete when it is read below.
    status = WEXITSTATUS(std::system(command.c_str()));
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HeadlessGame, RunsForTheGivenSecondsAndPrintsEventLines) {
    int status = -1;
    // A temporary data folder keeps the run apart from saved progress elsewhere.
    const std::string output = RunGame("--headless --seconds 2 --events --data-dir " +
                                           testing_support::TempFolder("data").string(),
                                       status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find(R"("event":"SceneLoaded","scene":"MainScene")"), std::string::npos)
        << output;
}

TEST(HeadlessGame, ABadOptionExitsWithStatus2) {
    int status = -1;
    const std::string output = RunGame("--headless --warp 9", status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(output.find("--warp"), std::string::npos);
}

TEST(HeadlessGame, AContentFolderThatIsNoneOrABadStepExitsWithStatus2) {
    const std::string dir = testing_support::TempFolder("content-file").string();
    // The unnamed stream closes at the end of the statement, so the file exists before the game
    // starts. Its path serves as a content folder that is really a file.
    std::ofstream(dir + "/levels.json") << "{}";
    const std::vector<std::string> cases{"--content " + dir + "/missing",
                                         "--content " + dir + "/levels.json", "--dt 2",
                                         "--dt 0.00001", "--seconds 1e20"};
    for (const std::string& args : cases) {
        int status = -1;
        // The last case gives --seconds twice, and the later, oversized value must still be
        // refused.
        const std::string output = RunGame("--headless --seconds 1 " + args, status);
        EXPECT_EQ(status, 2) << args << ": " << output;
        // Cuts the case at its first space, so "--dt 2" must be answered with a message naming
        // --dt.
        EXPECT_NE(output.find(args.substr(0, args.find(' '))), std::string::npos) << output;
    }
}

TEST(HeadlessGame, AMalformedScriptIs2AndAStepThatCannotBeDoneIs3) {
    const std::string dir = testing_support::TempFolder("scripts").string();
    // A negative wait makes the script itself invalid, which counts as a usage error with status
    // 2.
    std::ofstream(dir + "/bad-script.json") << R"([{"wait": -1}])";
    // Well formed, but it waits for an event that does not come and gives up after 0.5 seconds,
    // hence status 3 and the event's name in the output.
    std::ofstream(dir + "/stuck-script.json") << R"([{"waitFor": "NeverRaised", "timeout": 0.5}])";
    int status = -1;
    RunGame("--headless --script " + dir + "/bad-script.json", status);
    EXPECT_EQ(status, 2);
    const std::string output =
        RunGame("--headless --data-dir " + dir + " --script " + dir + "/stuck-script.json", status);
    EXPECT_EQ(status, 3);
    EXPECT_NE(output.find("NeverRaised"), std::string::npos);
}

}  // namespace
