// The daily puzzle: one board per date, the same on every machine (the stored boards below were
// made once and must come out again bit for bit, by each generator version), winnable within
// limits that keep three stars.

#include "game/puzzles/DailyPuzzle.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "game/board/AssetReader.h"
#include "game/board/BoardLayout.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct {
namespace {

// Both generator versions share one size per date, but each has its own layout hash.
struct DayCase {
    engine::CalendarDate date;
    const char* weekday;
    int cols;
    int rows;
    const char* layout;  // by generator version 1, the one the daily puzzle was first made with
    const char* steeredLayout;  // by version 2
};

// Fixed dates and what they make; a change here changes every player's daily puzzle.
const DayCase kDays[] = {
    {{2027, 1, 1}, "Friday", 7, 6, "a55eb4b8", "3a6efc18"},
    {{2027, 1, 3}, "Sunday", 8, 7, "a648e7f1", "75deea14"},
    {{2027, 1, 4}, "Monday", 5, 4, "6a16ef53", "46aa9e96"},
    {{2026, 12, 24}, "Thursday", 7, 5, "9dd419cc", "130c2770"},
    {{2028, 2, 29}, "Tuesday", 6, 4, "e0438e54", "c6326492"},
};

// Solves the board and returns the turns of the solution found. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value; without a solution the test is already
// marked failed and 0 is returned.
int FewestTurns(const LevelAsset& level) {
    const LevelModel model = LevelModel::Build(level);
    EXPECT_TRUE(model.ok());
    LevelSolver solver(model);
    // Whether the network must be closed depends on the game mode, so the solver is asked for the
    // same goal the level sets.
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    EXPECT_TRUE(result.solution);
    return result.solution ? result.solution->turns : 0;
}

TEST(DailyPuzzle, EachFixedDateMakesItsStoredBoard) {
    // The list starts with Monday because Weekday counts from 0 there; 2027-01-01 gives 4, which
    // is Friday.
    static const char* const weekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
    for (const DayCase& day : kDays) {
        const std::string when = CalendarDays::Text(day.date);
        EXPECT_STREQ(weekdays[CalendarDays::Weekday(CalendarDays::DayNumber(day.date))],
                     day.weekday)
            << when;
        for (const auto& [version, layout] :
             {std::pair{LevelGenerator::kFirstVersion, day.layout},
              std::pair{LevelGenerator::kSteeredVersion, day.steeredLayout}}) {
            const auto level = DailyPuzzle::Make(day.date, version);
            // An ASSERT ends the whole test, so after a board that cannot be made the remaining
            // dates are not checked.
            ASSERT_TRUE(level) << when;
            EXPECT_EQ(level->Cols, day.cols) << when;
            EXPECT_EQ(level->Rows, day.rows) << when;
            EXPECT_EQ(BoardLayout::Hash(*level), layout) << when << ", generator " << version;
        }
    }
}

// The whole level is compared here, limits and features included, where the test above looks only
// at size and layout hash.
TEST(DailyPuzzle, TheFirstDayOf2027IsTheStoredLevelFile) {
    const std::pair<int, const char*> stored[] = {
        {LevelGenerator::kFirstVersion, "daily-2027-01-01.json"},
        {LevelGenerator::kSteeredVersion, "daily-2027-01-01-generator-2.json"},
    };
    for (const auto& [version, file] : stored) {
        std::string error;
        const auto json = AssetReader::ParseFile(
            (std::filesystem::path(AQ_SOURCE_DIR) / "tests/game/puzzles" / file).string(), error);
        ASSERT_TRUE(json) << error;
        const auto level = DailyPuzzle::Make({2027, 1, 1}, version);
        ASSERT_TRUE(level);
        // Both sides become plain nlohmann::json first, so they are compared by content and the
        // order of keys in the file does not matter.
        EXPECT_EQ(nlohmann::json(level->ToJson()), nlohmann::json(*json)) << file;
    }
}

// The week starts on Monday 2027-03-01, so every weekday is covered once. No generator version is
// named, so these are the boards of Make's default.
TEST(DailyPuzzle, AWeekOfDaysGivesSevenBoardsEachWinnableWithThreeStarsInReach) {
    std::set<std::string> layouts;
    for (int i = 0; i < 7; ++i) {
        // Adding to the day number and converting back leaves month and year ends to CalendarDays.
        const engine::CalendarDate date =
            CalendarDays::DateOf(CalendarDays::DayNumber({2027, 3, 1}) + i);
        const auto level = DailyPuzzle::Make(date);
        ASSERT_TRUE(level);
        layouts.insert(BoardLayout::Hash(*level));
        const int fewest = FewestTurns(*level);
        const LayoutRequest request = DailyPuzzle::RequestFor(date);
        EXPECT_GE(fewest, DailyPuzzle::MinimumTurns(request)) << CalendarDays::Text(date);
        // Only the limit that belongs to the board's mode is checked: turns need the fewest
        // possible plus the spare ones, water at least the three-star allowance for that many
        // turns. A board in another mode has just its minimum of turns tested.
        if (level->Features.GameMode == GameModesEnum::LimitedSteps) {
            EXPECT_GE(level->Features.StepsNum, fewest + LevelGenerator::kSpareTurnsForThreeStars);
        } else if (level->Features.GameMode == GameModesEnum::LimitedWater) {
            EXPECT_GE(level->Features.WaterNum, WaterAllowance::ForThreeStars(fewest));
        }
    }
    // Equal hashes fall together in the set, so seven entries mean that no two days share a
    // layout.
    EXPECT_EQ(layouts.size(), 7u);
}

// Day 0 is 1970-01-01. From 28 February to 1 March is 2 days in 2000, a leap year because it
// divides by 400, but 1 day in 2100, which divides by 100 only.
TEST(CalendarDays, CountsDaysAcrossLeapYearsAndBack) {
    EXPECT_EQ(CalendarDays::DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(CalendarDays::DayNumber({2000, 3, 1}) - CalendarDays::DayNumber({2000, 2, 28}), 2);
    EXPECT_EQ(CalendarDays::DayNumber({2100, 3, 1}) - CalendarDays::DayNumber({2100, 2, 28}), 1);
    // The first date lies before day 0, so the way back has to work for a negative day number too.
    for (const engine::CalendarDate date :
         {engine::CalendarDate{1969, 12, 31}, {2024, 2, 29}, {2027, 1, 1}, {2400, 12, 31}}) {
        const engine::CalendarDate back = CalendarDays::DateOf(CalendarDays::DayNumber(date));
        EXPECT_EQ(CalendarDays::Text(back), CalendarDays::Text(date));
    }
    EXPECT_EQ(CalendarDays::Text({2027, 1, 1}), "2027-01-01");
}

}  // namespace
}  // namespace aqueduct
