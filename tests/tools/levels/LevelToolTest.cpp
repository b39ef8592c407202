// Tests of the aqueduct-levels command: check, generate, shuffle, normalize and bad input.

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the level tool as a designer does and keeps what it printed.
struct ToolRun {
    // Stays -1 when the command did not exit by itself, for example when a signal ended it, so it
    // can't be mistaken for one of the tool's own exit codes.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built tool through the shell on a temporary content folder that each test fills for
// itself. Levels go into Resources; a plan, where a test wants one, lies beside it in the folder
// that is passed to check. The tests tell three exit codes apart: 0 when all is well, 1 when a
// level fails the check, 2 when the input or the arguments can't be used.
class LevelTool : public ::testing::Test {
  protected:
    // The process id and the test's name keep tests that run at the same time in separate folders.
    // The name can be read here because gtest sets the current test before it constructs the
    // fixture.
    fs::path dir = fs::temp_directory_path() /
                   ("aq-levels-tool-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // Clears the folder first, since a run that was killed before TearDown may have left files
    // under the same name, and check would count stray levels there.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments are pasted into a shell command unquoted, so a space always separates two of
    // them and a path passed here must contain none. Both output files lie in dir, outside
    // Resources, and each call overwrites those of the call before; the returned ToolRun holds
    // copies.
    ToolRun Tool(const std::string& args) {
        const fs::path tool = fs::path(AQ_BINARY_DIR) / "tools" / "aqueduct-levels";
        const std::string command = tool.string() + " " + args + " >" + (dir / "out").string() +
                                    " 2>" + (dir / "err").string();
        ToolRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a raw wait status, not the exit code, so it has to be unpacked. A
        // tool that can't be found gives the shell's 127, which no test expects.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(dir / "out");
        run.err = Read(dir / "err");
        return run;
    }
    // A file that can't be opened reads as an empty string rather than an error, so comparing it
    // with real content fails.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the tool is started.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Resources" / name) << text;
    }
    // A 2 x 1 board: the source at x = -1, two turnable straights at 0 and 1, the exit at 2. Water
    // runs along the row through a straight at 90. The first straight stands at 0 and needs one
    // turn; the second stands at the given angle, so angle 0 makes the fewest turns 2 and angle 90
    // makes them 1.
    static std::string Row(const std::string& mode, int steps, int angle) {
        return R"({"Cols": 2, "Rows": 1, "LevelGrid": [
            {"Position": [-1, 0, 0], "Rotation": [0, 90, 0], "ShapeType": "Straight", "LinkType": "In"},
            {"Position": [0, 0, 0], "Rotation": [0, 0, 0], "ShapeType": "Straight"},
            {"Position": [1, 0, 0], "Rotation": [0, )" +
               std::to_string(angle) + R"(, 0], "ShapeType": "Straight"},
            {"Position": [2, 0, 0], "Rotation": [0, 90, 0], "ShapeType": "Straight", "LinkType": "Out"}],
            "LevelFeatures": {"GameMode": ")" +
               mode + R"(", "StepsNum": )" + std::to_string(steps) + "}}";
    }
};

TEST_F(LevelTool, CheckPlaysGoodLevelsAndFailsAPlantedUnsolvableOne) {
    Write("Level_0_0.json", Row("Simple", 0, 0));
    Write("Level_0_1.json", Row("LimitedSteps", 9, 90));
    ToolRun good = Tool("check " + dir.string() + " --play");
    EXPECT_EQ(good.status, 0) << good.out << good.err;
    EXPECT_NE(good.out.find("Level_0_0: Simple, 2 x 1, fewest turns 2, stars 0 (played)"),
              std::string::npos)
        << good.out;
    EXPECT_NE(good.out.find("Level_0_1: LimitedSteps, 2 x 1, fewest turns 1, stars 3 (played)"),
              std::string::npos)
        << good.out;

    // A corner that cannot be turned stands in the way.
    std::string blocked = Row("Simple", 0, 0);
    // The first match is the straight at x = 0: the source's entry has a comma after "Straight",
    // not a closing brace. 12 is the length of the text searched for, so the JSON stays well
    // formed.
    blocked.replace(blocked.find("\"Straight\"},"), 12, "\"CornerFixed\"},");
    Write("Level_0_2.json", blocked);
    ToolRun bad = Tool("check " + dir.string());
    EXPECT_EQ(bad.status, 1) << bad.out << bad.err;
    EXPECT_NE(bad.out.find("Level_0_2: Simple, 2 x 1, FAILED: it cannot be won"), std::string::npos)
        << bad.out;
}

// The level lines of a check, without the solver's times.
std::vector<std::string> LevelLines(const std::string& out) {
    // Keeps the report's order, so comparing two results also compares the order of the levels. A
    // line without ", solved in" is kept whole, because find then returns npos and substr takes
    // everything.
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("Level_", 0) == 0)
            lines.push_back(line.substr(0, line.find(", solved in")));
    return lines;
}

TEST_F(LevelTool, CheckPlaysSideBySideAsOneWorkerDoesAndAtBothSteps) {
    Write("Level_0_0.json", Row("Simple", 0, 0));
    Write("Level_0_1.json", Row("LimitedSteps", 9, 90));
    // The limit of 10 and the second straight's angle differ from Level_0_1, but the pieces,
    // places and mode are the same, so this must be reported as the same board. Level_0_0 has that
    // layout too, yet its mode sets it apart.
    Write("Level_0_2.json", Row("LimitedSteps", 10, 0));
    ToolRun side = Tool("check " + dir.string() + " --play --jobs 3 --compare-steps");
    ASSERT_EQ(side.status, 1) << side.out << side.err;  // 0_2 is 0_1 again, shuffled otherwise
    ToolRun one = Tool("check " + dir.string() + " --play --jobs 1");
    // The second run has one worker and no step comparison; neither may change what is said of a
    // level or the order in which it is said.
    EXPECT_EQ(LevelLines(side.out), LevelLines(one.out));
    // Two empty lists would be equal as well, so the count shows that all three levels were
    // reported, the repeated one included.
    EXPECT_EQ(LevelLines(side.out).size(), 3u) << side.out;
    EXPECT_NE(side.out.find("Played 2 levels in"), std::string::npos) << side.out;
    // Three jobs were allowed, but the repeated board is not played, so two levels are left and
    // two workers are enough.
    EXPECT_NE(side.out.find("by 2 workers at a 0.0500 s step"), std::string::npos) << side.out;
    EXPECT_NE(side.out.find("The whole event log is the same at both steps for 2 of 2 levels"),
              std::string::npos)
        << side.out;
    EXPECT_NE(side.out.find("Level_0_2: LimitedSteps, 2 x 1, fewest turns 2, solved"),
              std::string::npos);
    EXPECT_NE(side.out.find("the same board as Level_0_1"), std::string::npos) << side.out;
    EXPECT_NE(side.out.find("3 levels in 1 chapters; the largest board 2 x 1"), std::string::npos);
}

TEST_F(LevelTool, CheckHoldsAFolderToItsPlan) {
    Write("Level_0_0.json", Row("Simple", 0, 0));
    Write("Level_0_1.json", Row("LimitedSteps", 9, 90));
    // The last field is the fewest turns the plan accepts. Level_0_0 is won in 2 and is asked for
    // 3, so it fails; Level_0_1 is won in 1 and is asked for 1, so it passes. The seventh field is
    // a seed, or "hand" for a level without one.
    std::ofstream(dir / "LevelPlan.txt") << "0 0 2 1 Simple 0 hand 3\n0 1 2 1 LimitedSteps 1 4 1\n";
    ToolRun run = Tool("check " + dir.string());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("Level_0_0: Simple, 2 x 1, fewest turns 2, solved"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("won in 2 turns; the plan asks for at least 3"), std::string::npos);
    // Both searches must give the same position: the first mention of Level_0_1 has to be the
    // start of its passing line, with its stars and no failure.
    EXPECT_EQ(run.out.find("Level_0_1: LimitedSteps, 2 x 1, fewest turns 1, stars 3, solved"),
              run.out.find("Level_0_1"))
        << run.out;

    // The second line stops after six fields. A plan that can't be read is bad input, hence status
    // 2 and a message with the line number, not a failed level with status 1.
    std::ofstream(dir / "LevelPlan.txt") << "0 0 2 1 Simple 0 hand 1\n0 1 2 1 LimitedSteps 1\n";
    ToolRun bad = Tool("check " + dir.string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("LevelPlan.txt:2: needs 8 fields"), std::string::npos) << bad.err;
}

TEST_F(LevelTool, CheckFailsATurnLimitThatLeavesNoThreeStars) {
    // The level can be won, yet it must fail: after the 2 turns it needs, 8 - 2 = 6 are left, one
    // short of 7.
    Write("Level_0_0.json", Row("LimitedSteps", 8, 0));  // fewest 2, so 9 are needed
    ToolRun run = Tool("check " + dir.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("StepsNum 8 leaves fewer than 7 turns"), std::string::npos) << run.out;
}

TEST_F(LevelTool, BadInputIsAClearMessageAndStatusTwo) {
    // JSON that breaks off in the middle. The plain check below must name this file, while the
    // checks with wrong options must still report the option although the folder holds an
    // unreadable level.
    Write("Level_0_0.json", "{\"Cols\": 2, \"Rows\": ");
    struct Case {
        std::string args;
        std::string message;
    };
    const std::vector<Case> cases{
        {"check " + (dir / "nowhere").string(), "is not a content folder"},
        {"check " + dir.string(), "Level_0_0.json"},
        {"solve " + (dir / "missing.json").string(), "no such level file"},
        {"generate --cols 0 --rows 3 --mode Simple --difficulty 1 --chapter 0 --level 0 --out x",
         "--cols takes a whole number in 1 .. 128"},
        {"generate --cols 3 --rows 3 --mode Hard --difficulty 1 --chapter 0 --level 0 --out x",
         "--mode takes"},
        {"generate --cols 3 --rows 3 --mode Simple --difficulty 1 --chapter 0 --level 0 --out x "
         "--generator 3",
         "--generator takes a whole number in 1 .. 2"},
        {"frobnicate", "unknown command"},
        {"check " + dir.string() + " --compare-steps", "--compare-steps needs --play"},
        {"check " + dir.string() + " --play --dt 2", "--dt takes a step"},
        {"check " + dir.string() + " --play --jobs 0", "--jobs takes a whole number"},
    };
    for (const auto& c : cases) {
        ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.out << run.err;
        // The message has to be on the error stream; the same text on standard output would not
        // count.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    }
}

// Values the game would play wrong are refused by the check as the game refuses them, naming
// the file and the field.
TEST_F(LevelTool, CheckRefusesATurnLimitOfNoneAndAnAngleBeyondTheFloats) {
    std::string hugeAngle = Row("Simple", 0, 0);
    const std::string plain = R"("Rotation": [0, 0, 0])";
    // The source's rotation is 0, 90, 0, so the first match is the entry after it, which is why
    // the message names LevelGrid[1]. 1e300 is a valid JSON number and fits a double, but it is
    // far beyond the range of a float.
    hugeAngle.replace(hugeAngle.find(plain), plain.size(), R"("Rotation": [0, 1e300, 0])");
    const struct {
        std::string level;
        std::string message;
    } cases[] = {
        {Row("LimitedSteps", 0, 0), "Level_0_0.json: LevelFeatures.StepsNum: must lie in 1 .."},
        {hugeAngle, "Level_0_0.json: LevelGrid[1].Rotation: each angle must lie in -360 .. 360"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so the folder holds one level at a time and the
        // status belongs to that level.
        Write("Level_0_0.json", c.level);
        ToolRun run = Tool("check " + dir.string());
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(LevelTool, GenerateWritesAWinnableLevelThatShuffleAndNormalizeKeepWinnable) {
    const fs::path file = dir / "Resources" / "Level_0_0.json";
    ToolRun made = Tool(
        "generate --cols 5 --rows 4 --mode LimitedSteps --difficulty 3 --chapter 0 "
        "--level 0 --seed 5 --out " +
        file.string());
    ASSERT_EQ(made.status, 0) << made.err;
    nlohmann::json level = nlohmann::json::parse(Read(file));
    EXPECT_EQ(level["Cols"], 5);
    EXPECT_EQ(level["LevelFeatures"]["GameMode"], "LimitedSteps");
    const auto cells = level["LevelGrid"].size();
    EXPECT_EQ(cells, 22u);  // 20 interior cells, the source and the exit

    ToolRun solved = Tool("solve " + file.string());
    ASSERT_EQ(solved.status, 0) << solved.out << solved.err;
    // At least one tap must be listed: the level must not come out of the generator already
    // solved.
    EXPECT_NE(solved.out.find("tap cell "), std::string::npos);

    // Shuffle rewrites the file in place, so the generated level stays in the variable above for
    // comparison. The number of cells and the piece in each entry must be kept, while the grid as
    // a whole must differ; the fixed seed makes that outcome repeatable.
    ASSERT_EQ(Tool("shuffle " + file.string() + " --seed 9").status, 0);
    nlohmann::json shuffled = nlohmann::json::parse(Read(file));
    EXPECT_EQ(shuffled["LevelGrid"].size(), cells);
    for (std::size_t i = 0; i < cells; ++i)
        EXPECT_EQ(shuffled["LevelGrid"][i]["ShapeType"], level["LevelGrid"][i]["ShapeType"]);
    EXPECT_NE(shuffled["LevelGrid"], level["LevelGrid"]);

    // A cell turned off the quarter turns is snapped down to one.
    shuffled["LevelGrid"][1]["Rotation"] = {0, 100, 0};
    std::ofstream(file) << shuffled.dump();
    ASSERT_EQ(Tool("normalize " + file.string()).status, 0);
    nlohmann::json normalized = nlohmann::json::parse(Read(file));
    // 100 degrees is one full quarter turn and 10 degrees more, so it becomes 90.
    EXPECT_EQ(normalized["LevelGrid"][1]["Rotation"][1], 90);
    // Still winnable (the turn limit was set for the generated shuffle, not for this one).
    EXPECT_EQ(Tool("solve " + file.string()).status, 0);
}

// The shipped levels planned with a seed come out of the plan again byte for byte: the script
// names the generator version that made them, whatever the latest version is.
TEST_F(LevelTool, MakeChaptersMakesEveryShippedSeededLevelAgain) {
    const fs::path source(AQ_SOURCE_DIR);
    fs::create_directories(dir / "content" / "Resources");
    // The plan is the one input copied. Resources starts empty, so every file found there
    // afterwards was made by this run and not taken from the shipped levels.
    fs::copy_file(source / "content" / "LevelPlan.txt", dir / "content" / "LevelPlan.txt");
    const fs::path tool = fs::path(AQ_BINARY_DIR) / "tools" / "aqueduct-levels";
    // The script works on the content folder below the current directory, hence the cd into the
    // temporary folder. The paths to the script and the tool must be absolute, or they would no
    // longer lead anywhere after it.
    const std::string command = "cd " + dir.string() + " && bash " +
                                (source / "tools" / "levels" / "make-chapters.sh").string() + " " +
                                tool.string() + " >" + (dir / "out").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir / "out");
    int made = 0;
    for (const auto& item : fs::directory_iterator(dir / "content" / "Resources")) {
        const std::string name = item.path().filename().string();
        // A made level with no shipped counterpart fails here too, because the missing file reads
        // as empty.
        EXPECT_EQ(Read(item.path()), Read(source / "content" / "Resources" / name)) << name;
        ++made;
    }
    // One file for every line of the plan with a seed (its seventh field a number).
    std::ifstream plan(source / "content" / "LevelPlan.txt");
    int seeded = 0;
    for (std::string line; std::getline(plan, line);) {
        // Drops a comment from # on. Without one, find gives npos and the line is kept whole.
        // Blank and comment lines leave the seventh field empty and are not counted, nor is
        // "hand", which does not start with a digit.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string field[7];
        for (auto& f : field)
            fields >> f;
        seeded +=
            !field[6].empty() && std::isdigit(static_cast<unsigned char>(field[6][0])) ? 1 : 0;
    }
    // The loop over the folder can't notice a level that was never made; comparing the counts
    // does.
    EXPECT_EQ(made, seeded);
    EXPECT_GT(seeded, 0);
}

// The first two water-limited levels, in play order, must last a newcomer at three seconds a
// turn (6 x the fewest turns + 2 units); later ones only the player at a second a turn.
TEST_F(LevelTool, CheckHoldsTheFirstTwoWaterLevelsToANewcomersPace) {
    // A row of straights, those at angle 0 to be turned; the exit after the last.
    const auto row = [](const std::vector<int>& angles, const std::string& mode, int units) {
        nlohmann::json grid = nlohmann::json::array();
        // nlohmann::json turns a brace list into an object when each member is a pair that starts
        // with a string, and into an array otherwise. So the outer list becomes a cell and the
        // inner numbers a vector.
        grid.push_back({{"Position", {-1, 0, 0}},
                        {"Rotation", {0, 90, 0}},
                        {"ShapeType", "Straight"},
                        {"LinkType", "In"}});
        for (std::size_t i = 0; i < angles.size(); ++i)
            grid.push_back({{"Position", {i, 0, 0}},
                            {"Rotation", {0, angles[i], 0}},
                            {"ShapeType", "Straight"}});
        grid.push_back({{"Position", {angles.size(), 0, 0}},
                        {"Rotation", {0, 90, 0}},
                        {"ShapeType", "Straight"},
                        {"LinkType", "Out"}});
        return nlohmann::json{
            {"Cols", angles.size()},
            {"Rows", 1},
            {"LevelGrid", grid},
            {"LevelFeatures", {{"GameMode", mode}, {"StepsNum", 0}, {"WaterNum", units}}}}
            .dump();
    };
    // The four rows have different lengths, so no two are the same board, which check would
    // report. This one is not water-limited and must not use up one of the first two places.
    Write("Level_0_0.json", row({0}, "Simple", 0));
    Write("Level_0_1.json", row({0, 90}, "LimitedWater", 8));          // one turn: 8 is enough
    Write("Level_0_2.json", row({0, 90, 0}, "LimitedWater", 13));      // two turns: 14 needed
    // One turn at the newcomer's pace would need 6 x 1 + 2 = 8 units, so 7 passes just because two
    // water-limited levels come before it.
    Write("Level_0_3.json", row({0, 90, 90, 90}, "LimitedWater", 7));  // the third: 7 will do
    const ToolRun run = Tool("check " + dir.string());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    // Returns the report line of one level, or an empty string if there is none. The colon skips
    // places where the level's name is merely mentioned in another level's line.
    const auto line = [&](const std::string& level) {
        const std::size_t at = run.out.find(level + ":");
        return at == std::string::npos ? std::string()
                                       : run.out.substr(at, run.out.find('\n', at) - at);
    };
    EXPECT_EQ(line("Level_0_1").find("FAILED"), std::string::npos) << run.out;
    EXPECT_NE(line("Level_0_2")
                  .find("FAILED: WaterNum 13 is too little for a newcomer at three "
                        "seconds a turn in one of the first 2 water-limited levels "
                        "(needs 14)"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(line("Level_0_3").find("FAILED"), std::string::npos)
        << "the third is not held to it: " << run.out;
    // A missing line would not contain FAILED either; the stars show that the level was reported
    // and rated.
    EXPECT_NE(line("Level_0_3").find("stars"), std::string::npos) << run.out;
}

}  // namespace
