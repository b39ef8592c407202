// DailyPuzzleInfo: what a date's daily puzzle is, as the menu and the level screen say it.

#include "game/menu/DailyPuzzleInfo.h"

#include <array>

#include "game/hud/ModeCard.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/DailyPuzzle.h"

namespace aqueduct {
namespace {

// Builds a date's daily puzzle texts from the calendar and from the request that the date yields.
// The public texts for the weekday differ only in their key: both go through DayLine, which
// fetches the translated pattern and fills its placeholders one after the other. The weekday
// number indexes this table directly, so it has to run from 0 for Monday to 6 for Sunday, and the
// names serve as translation keys.
constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

// Replaces the first occurrence only, and returns the text unchanged when the placeholder is
// absent, so a translation may leave one out or put them in another order.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string DailyPuzzleInfo::DateAndMode(const engine::CalendarDate& date) {
    return CalendarDays::Text(date) + " · " +
           ModeCard::TitleText(DailyPuzzle::RequestFor(date).mode);
}

std::string DailyPuzzleInfo::DayLine(const char* key, const engine::CalendarDate& date) {
    const LanguageManager& texts = LanguageManager::Instance();
    const int weekday = CalendarDays::Weekday(CalendarDays::DayNumber(date));
    std::string line = texts.GetTextValue(key);
    // The closing brace is part of each placeholder, so "{d}" doesn't match the start of "{day}".
    // For a Saturday of difficulty 8 the pattern "{day}: difficulty {d} of {n}" becomes "Saturday:
    // difficulty 8 of 9" in English.
    line =
        Replaced(line, "{day}", texts.GetTextValue(kWeekdays[static_cast<std::size_t>(weekday)]));
    line = Replaced(line, "{d}", std::to_string(DailyPuzzle::RequestFor(date).difficulty));
    return Replaced(line, "{n}", std::to_string(kHardest));
}

std::string DailyPuzzleInfo::DayAndDifficulty(const engine::CalendarDate& date) {
    return DayLine("{day}: difficulty {d} of {n}", date);
}

std::string DailyPuzzleInfo::DayAndRisingDifficulty(const engine::CalendarDate& date) {
    return DayLine("{day}: difficulty {d} of {n}, rising from Monday to Sunday", date);
}

}  // namespace aqueduct
