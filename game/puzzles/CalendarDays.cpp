// CalendarDays: calendar dates as whole day numbers.

#include "game/puzzles/CalendarDays.h"

#include <cstdio>

namespace aqueduct {

// Days from the civil date, counting in eras of 400 years from March, so that February's leap
// day falls at the end of a year.
std::int32_t CalendarDays::DayNumber(const engine::CalendarDate& date) {
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int32_t>(era * 146097 + dayOfEra - 719468);
}

engine::CalendarDate CalendarDays::DateOf(std::int32_t dayNumber) {
    const std::int64_t z = std::int64_t{dayNumber} + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t month = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * month + 2) / 5 + 1);
    const int civilMonth = static_cast<int>(month < 10 ? month + 3 : month - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (civilMonth <= 2 ? 1 : 0));
    return {year, civilMonth, day};
}

int CalendarDays::Weekday(std::int32_t dayNumber) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((std::int64_t{dayNumber} + 3) % 7 + 7) % 7);
}

std::string CalendarDays::Text(const engine::CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace aqueduct
