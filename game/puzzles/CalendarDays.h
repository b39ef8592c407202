#pragma once

#include <cstdint>
#include <string>

#include "engine/app/Application.h"

namespace aqueduct {

// Calendar dates as whole day numbers (days since 1970-01-01 in the proleptic Gregorian
// calendar), so that a date names its daily puzzle and the days of a streak can be counted.
class CalendarDays {
  public:
    static std::int32_t DayNumber(const engine::CalendarDate& date);
    static engine::CalendarDate DateOf(std::int32_t dayNumber);
    // 0 for Monday .. 6 for Sunday.
    static int Weekday(std::int32_t dayNumber);
    // "2027-01-01".
    static std::string Text(const engine::CalendarDate& date);
};

}  // namespace aqueduct
