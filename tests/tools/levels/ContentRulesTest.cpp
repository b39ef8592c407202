// The rules over a content folder: no board twice, the plan's fewest turns, a rising curve with
// every mode in every made chapter, and each piece kind first used without a limit.

#include "tools/levels/ContentRules.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace aqueduct::levels {
namespace {

using M = GameModesEnum;

// Nothing is solved here: the turn count goes straight into the solution, so each test sets the
// fewest turns a rule will see. The size defaults to 4 x 3, which most plan lines in these tests
// also ask for.
LevelReport Report(int chapter, int level, M mode, int turns, int cols = 4, int rows = 3) {
    LevelReport report;
    report.chapter = chapter;
    report.level = level;
    report.path = "Level_" + std::to_string(chapter) + "_" + std::to_string(level) + ".json";
    report.asset = std::make_shared<LevelAsset>();
    report.asset->Cols = cols;
    report.asset->Rows = rows;
    report.asset->Features.GameMode = mode;
    report.solution = LevelSolver::Solution{};
    report.solution->turns = turns;
    // The title serves as the board key and differs from report to report, so two boards count as
    // the same only where a test copies one key onto another.
    report.boardKey = report.Title();
    return report;
}

// The reader takes a path, so the text goes through a temporary file whose name holds the process
// id to keep parallel test processes apart. A plan that cannot be read records a failure and comes
// back empty, so the empty optional is not dereferenced.
LevelPlan Plan(const std::string& text) {
    const auto file =
        std::filesystem::temp_directory_path() / ("aq-plan-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << text;
    std::string error;
    auto plan = LevelPlan::Read(file, error);
    std::filesystem::remove(file);
    EXPECT_TRUE(plan) << error;
    return plan ? *plan : LevelPlan{};
}

TEST(ContentRules, TheSecondOfTwoSameBoardsFails) {
    std::vector<LevelReport> reports{Report(0, 0, M::Simple, 3), Report(0, 1, M::Simple, 3),
                                     Report(0, 2, M::Simple, 3)};
    // The third report now shares the first one's key. Only the later of the two is blamed, and
    // its message names the earlier.
    reports[2].boardKey = reports[0].boardKey;
    ContentRules::CheckDuplicates(reports);
    EXPECT_TRUE(reports[0].problems.empty());
    EXPECT_TRUE(reports[1].problems.empty());
    ASSERT_EQ(reports[2].problems.size(), 1u);
    EXPECT_NE(reports[2].problems[0].find("the same board as Level_0_0"), std::string::npos);
}

TEST(ContentRules, EveryLevelKeepsItsPlanLine) {
    // The fields are chapter, level, columns, rows, mode, a number, the seed and the fewest turns
    // allowed. Text after a # is ignored.
    const LevelPlan plan = Plan(
        "0 0 4 3 Simple 1 hand 2\n"
        "0 1 4 3 Simple 1 7 5   # too easy a shuffle\n"
        "0 2 5 3 Simple 1 8 1   # another size\n");
    // Level 0:0 needs 2 turns and has exactly 2, so the minimum itself passes. Level 0:1 has 4
    // against 5, level 0:2 is 4 x 3 against a planned 5 x 3, and level 0:3 has no plan line.
    std::vector<LevelReport> reports{Report(0, 0, M::Simple, 2), Report(0, 1, M::Simple, 4),
                                     Report(0, 2, M::Simple, 4), Report(0, 3, M::Simple, 4)};
    ContentRules::CheckPlan(plan, reports);
    EXPECT_TRUE(reports[0].problems.empty());
    ASSERT_EQ(reports[1].problems.size(), 1u);
    EXPECT_NE(reports[1].problems[0].find("won in 4 turns; the plan asks for at least 5"),
              std::string::npos);
    ASSERT_EQ(reports[2].problems.size(), 1u);
    EXPECT_NE(reports[2].problems[0].find("5 x 3"), std::string::npos);
    ASSERT_EQ(reports[3].problems.size(), 1u);
    EXPECT_NE(reports[3].problems[0].find("not in the level plan"), std::string::npos);
}

TEST(ContentRules, TheCurveRisesAndMadeChaptersHoldEveryMode) {
    // Chapters 0 and 1 are marked kept, while chapter 2 has numeric seeds and so must hold all
    // three modes.
    const LevelPlan plan = Plan(
        "0 0 4 3 Simple 1 kept 1\n0 1 4 3 Simple 1 kept 1\n"
        "1 0 4 3 Simple 1 kept 1\n1 1 4 3 LimitedSteps 1 kept 1\n"
        "2 0 4 3 Simple 1 5 1\n2 1 4 3 LimitedSteps 1 6 1\n2 2 4 3 LimitedWater 1 7 1\n");
    // Turns average 4, then 5.5, then about 6.7, so the curve rises. The boards all stay 4 x 3,
    // which shows that an equal size is not taken for a smaller one.
    std::vector<LevelReport> rising{
        Report(0, 0, M::Simple, 3),      Report(0, 1, M::Simple, 5),
        Report(1, 0, M::Simple, 5),      Report(1, 1, M::LimitedSteps, 6),
        Report(2, 0, M::Simple, 6),      Report(2, 1, M::LimitedSteps, 7),
        Report(2, 2, M::LimitedWater, 7)};
    EXPECT_TRUE(ContentRules::CheckCurve(plan, rising).empty())
        << "chapter 1 lacks a mode but is kept as it shipped";

    std::vector<LevelReport> falling = rising;
    // Chapter 2 now has 6, 1 and 1 turns, an average of about 2.7 against 5.5 in chapter 1.
    falling[5] = Report(2, 1, M::LimitedSteps, 1);
    // This one replacement breaks two rules: the 3 x 2 board shrinks the chapter, and changing the
    // mode removes its only LimitedWater level.
    falling[6] = Report(2, 2, M::LimitedSteps, 1, 3, 2);
    const auto problems = ContentRules::CheckCurve(plan, falling);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("Chapter 2: FAILED: it asks for fewer turns"), std::string::npos);
    EXPECT_NE(problems[1].find("its boards are smaller"), std::string::npos);
    EXPECT_NE(problems[2].find("does not hold all three modes"), std::string::npos);
}

TEST(ContentRules, APieceKindIsFirstUsedWithoutALimit) {
    const LevelPlan plan =
        Plan("0 0 4 3 LimitedSteps 1 kept 1\n0 1 4 3 Simple 1 5 1\n0 2 4 3 LimitedSteps 1 6 1\n");
    // The order matters, since a kind counts as introduced by the first report that uses it.
    std::vector<LevelReport> reports{Report(0, 0, M::LimitedSteps, 3), Report(0, 1, M::Simple, 3),
                                     Report(0, 2, M::LimitedSteps, 3)};
    reports[0].used = {ShapeTypeEnum::Screw};                       // kept as it shipped: noted
    reports[1].used = {ShapeTypeEnum::Tee};                         // brought in without a limit
    reports[2].used = {ShapeTypeEnum::Tee, ShapeTypeEnum::Geyser};  // the geyser too early
    ContentRules::CheckIntroductions(plan, reports);
    EXPECT_TRUE(reports[0].problems.empty());
    ASSERT_EQ(reports[0].notes.size(), 1u);
    EXPECT_TRUE(reports[1].problems.empty());
    // Exactly one problem means the Tee is accepted under a limit here, because the Simple level
    // before it already used it.
    ASSERT_EQ(reports[2].problems.size(), 1u);
    EXPECT_NE(reports[2].problems[0].find("first level to use Geyser"), std::string::npos);
}

TEST(LevelPlan, AMalformedLineIsRefusedWithItsNumber) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("aq-plan-bad-" + std::to_string(::getpid()) + ".txt");
    struct Case {
        std::string text;
        std::string message;
    };
    // Comment lines count towards the reported number, so the short line after "# fine" is number
    // 2. In the last case both lines are well formed, and the repeat is reported at the second.
    const std::vector<Case> cases{
        {"# fine\n0 0 3 1 Simple 0 hand\n", ":2: needs 8 fields"},
        {"0 0 3 1 Hard 0 hand 1\n", ":1: the mode must be"},
        {"0 0 3 1 Simple 0 lucky 1\n", ":1: the seed must be"},
        {"0 0 3 1 Simple 0 hand 1\n0 0 3 1 Simple 0 4 1\n", ":2: plans level 0:0 a second time"},
    };
    for (const Case& c : cases) {
        // Opening the stream truncates the file, so no text from the previous case remains.
        std::ofstream(file) << c.text;
        std::string error;
        EXPECT_FALSE(LevelPlan::Read(file, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace aqueduct::levels
