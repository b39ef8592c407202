#pragma once

#include <string>

#include "engine/app/Application.h"

namespace aqueduct {

// What a date's daily puzzle is, in the current language, as the menu's button and the level
// screen say it: its date and mode ("2027-03-13 · Limited turns"), and its weekday with the
// difficulty that weekday sets ("Saturday: difficulty 8 of 9"; the week rises from Monday to
// Sunday). Read from the day's request alone: no board is made.
class DailyPuzzleInfo {
  public:
    // The hardest difficulty a day can have (Sunday's).
    static constexpr int kHardest = 9;

    static std::string DateAndMode(const engine::CalendarDate& date);
    static std::string DayAndDifficulty(const engine::CalendarDate& date);
    // The same, saying that the week rises.
    static std::string DayAndRisingDifficulty(const engine::CalendarDate& date);

  private:
    static std::string DayLine(const char* key, const engine::CalendarDate& date);
};

}  // namespace aqueduct
