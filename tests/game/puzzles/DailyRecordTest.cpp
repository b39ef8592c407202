// The daily puzzle's record: the best rating of each date and the streak of days in a row.

#include "game/puzzles/DailyRecord.h"

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/puzzles/CalendarDays.h"

namespace aqueduct {
namespace {

engine::CalendarDate Day(int offset) {
    return CalendarDays::DateOf(CalendarDays::DayNumber({2027, 2, 27}) + offset);
}

TEST(DailyRecord, KeepsTheBestRatingOfEachDate) {
    engine::Preferences prefs;
    DailyRecord record(prefs);
    EXPECT_FALSE(record.Rating(Day(0)));
    record.RecordWin(Day(0), LevelStateEnum::TwoStars);
    record.RecordWin(Day(0), LevelStateEnum::OneStar);
    EXPECT_EQ(record.Rating(Day(0)), LevelStateEnum::TwoStars);
    record.RecordWin(Day(0), LevelStateEnum::ThreeStars);
    EXPECT_EQ(record.Rating(Day(0)), LevelStateEnum::ThreeStars);
    record.RecordWin(Day(1), LevelStateEnum::Passed);
    EXPECT_EQ(record.Rating(Day(1)), LevelStateEnum::Passed);
    EXPECT_FALSE(record.Rating(Day(2)));
    EXPECT_EQ(prefs.GetInt("Daily 2027-02-27"), 3);
}

TEST(DailyRecord, CountsTheDaysInARowAcrossTheMonthEnd) {
    struct Step {
        int winOn;  // day offset won, or none below -50
        int today;  // the day the streak is read on
        int streak;
    };
    // 2027-02-27 is day 0; February 2027 has 28 days, so day 2 is March 1st.
    const Step steps[] = {
        {0, 0, 1},   {-99, 1, 1},  // yesterday's streak still counts today
        {1, 1, 2},   {2, 2, 3},    // into March
        {2, 2, 3},   {0, 2, 3},    // today again, or an older date, changes nothing
        {-99, 4, 0},               // a day missed ends it
        {5, 5, 1},   {6, 6, 2},    // a new one begins
    };
    engine::Preferences prefs;
    DailyRecord record(prefs);
    for (const Step& step : steps) {
        if (step.winOn > -50)
            record.RecordWin(Day(step.winOn), LevelStateEnum::OneStar);
        EXPECT_EQ(record.Streak(Day(step.today)), step.streak)
            << "won " << step.winOn << ", read on " << step.today;
    }
    EXPECT_EQ(CalendarDays::Text(Day(2)), "2027-03-01");
}

}  // namespace
}  // namespace aqueduct
