#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "game/board/SharedEnums.h"

namespace engine {
class Preferences;
}

namespace aqueduct {

// The daily puzzle's own record in the preferences, apart from the chapter progress: the best
// rating of every date won and the streak of days in a row. A streak lasts while the last day
// won is today or yesterday; winning the day after the last one lengthens it, any later day
// starts a new one, an earlier date or today again leaves it as it is.
class DailyRecord {
  public:
    explicit DailyRecord(engine::Preferences& prefs) : prefs_(prefs) {}

    void RecordWin(const engine::CalendarDate& date, LevelStateEnum rating);
    // The best rating won on that date, or none when it was not won.
    std::optional<LevelStateEnum> Rating(const engine::CalendarDate& date) const;
    int Streak(const engine::CalendarDate& today) const;

    static std::string RatingKey(const engine::CalendarDate& date);

  private:
    engine::Preferences& prefs_;
};

}  // namespace aqueduct
