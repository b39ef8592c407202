// DailyRecord: the daily puzzle's ratings by date and its streak, in the preferences.

#include "game/puzzles/DailyRecord.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"
#include "game/puzzles/CalendarDays.h"

namespace aqueduct {
namespace {

// Stands for a last day that was never stored. It lies far from ordinary day numbers, and the code
// tests for it before comparing days.
constexpr std::int32_t kNever = std::numeric_limits<std::int32_t>::min();
// Must stay below every rating: RecordWin takes the higher value over it, and Rating reads it as
// no win.
constexpr std::int32_t kNotWon = -100;

}  // namespace

std::string DailyRecord::RatingKey(const engine::CalendarDate& date) {
    return Tags::DAILY_RATING_PREFIX + CalendarDays::Text(date);
}

void DailyRecord::RecordWin(const engine::CalendarDate& date, LevelStateEnum rating) {
    const std::string key = RatingKey(date);
    const std::int32_t value = static_cast<std::int32_t>(rating);
    // A worse replay never lowers the stored rating. This comes before the streak check, so a win
    // on an earlier date is still rated.
    prefs_.SetInt(key, std::max(prefs_.GetInt(key, kNotWon), value));

    const std::int32_t day = CalendarDays::DayNumber(date);
    const std::int32_t last = prefs_.GetInt(Tags::DAILY_LAST_DAY, kNever);
    // A day already counted, or an earlier one, leaves the streak alone.
    if (last != kNever && day <= last)
        return;
    // With last day 100 and a streak of 3, a win on day 101 gives 4 and a win on day 103 gives 1.
    const bool nextDay = last != kNever && day == last + 1;
    prefs_.SetInt(Tags::DAILY_STREAK, nextDay ? prefs_.GetInt(Tags::DAILY_STREAK, 0) + 1 : 1);
    prefs_.SetInt(Tags::DAILY_LAST_DAY, day);
}

std::optional<LevelStateEnum> DailyRecord::Rating(const engine::CalendarDate& date) const {
    const std::int32_t value = prefs_.GetInt(RatingKey(date), kNotWon);
    // The stored number is checked before the cast, so kNotWon or a value out of range gives none.
    if (value < static_cast<std::int32_t>(LevelStateEnum::Passed) ||
        value > static_cast<std::int32_t>(LevelStateEnum::ThreeStars))
        return std::nullopt;
    return static_cast<LevelStateEnum>(value);
}

int DailyRecord::Streak(const engine::CalendarDate& today) const {
    const std::int32_t last = prefs_.GetInt(Tags::DAILY_LAST_DAY, kNever);
    const std::int32_t day = CalendarDays::DayNumber(today);
    // Yesterday still counts because today can yet be won: after a win on day 100 the streak shows
    // on 101 and is 0 on 102. A last day in the future also gives 0.
    if (last == kNever || last < day - 1 || last > day)
        return 0;
    return std::max(0, prefs_.GetInt(Tags::DAILY_STREAK, 0));
}

}  // namespace aqueduct
