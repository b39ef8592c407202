// DailyPuzzleButton: the menu's entry to the daily puzzle, with today's stars and the streak.

#include "game/menu/DailyPuzzleButton.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/menu/DailyPuzzleInfo.h"
#include "game/puzzles/DailyRecord.h"

namespace aqueduct {
namespace {

// Writes the daily puzzle's three texts on the button's first frame and starts the puzzle on a
// tap. The first frame reads the local date once and uses it for all three lines, so they can't
// disagree about the day. Rating and streak come from the stored record and pass through
// StatusText, which is static and works from its arguments and the current language alone. Any of
// the three text references may be empty and is then skipped.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string DailyPuzzleButton::StatusText(std::optional<LevelStateEnum> today, int streak) {
    const LanguageManager& texts = LanguageManager::Instance();
    std::string line;
    if (today) {
        // The enum's numeric value is used as the star count, so its values must stay equal to the
        // stars they stand for.
        const int stars = static_cast<int>(*today);
        for (int i = 0; i < stars; ++i)
            line += "★";
        // A win without stars still needs a sign that today is done, while an empty `today` adds
        // nothing here.
        if (stars == 0)
            line = texts.GetTextValue("Solved today");
    }
    if (streak > 0) {
        const std::string days =
            Replaced(texts.GetTextValue(streak == 1 ? "day in a row" : "days in a row"), "{n}",
                     std::to_string(streak));
        // On a line of its own: the pair is too wide for the button on one.
        line += (line.empty() ? "" : "\n") + days;
    }
    return line;
}

void DailyPuzzleButton::OnFirstFrame() {
    engine::World& world = engine::World::Current();
    const DailyRecord record(world.prefs());
    const engine::CalendarDate today = world.app().localDate;
    if (engine::ScreenText* line = status.get())
        line->text = StatusText(record.Rating(today), record.Streak(today));
    if (engine::ScreenText* line = dateAndMode.get())
        line->text = DailyPuzzleInfo::DateAndMode(today);
    if (engine::ScreenText* line = dayAndDifficulty.get())
        line->text = DailyPuzzleInfo::DayAndDifficulty(today);
}

void DailyPuzzleButton::OnClick() {
    if (!clickable)
        return;
    // The button stays clickable when StartDaily returns false or there is no loader, so the
    // player can tap again. After a successful start further taps are ignored.
    if (LevelLoader* loader = LevelLoader::Instance.get())
        clickable = !loader->StartDaily(nullptr);
}

}  // namespace aqueduct
