#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/events/Event.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class LevelLoader;

// Handing puzzles and results to other players: the code of the puzzle being played, a link
// that opens it, the short text of a result, and the clipboard or the share sheet that takes
// them. Copies and shares are told in the event log ("TextCopied", "TextShared" with the
// text), so that a run without a clipboard shows what it would have copied.
class PuzzleSharing {
  public:
    // The page the links lead to outside a browser (in one, the page's own address).
    static constexpr const char* kPageAddress = "https://play.aqueduct-game.example/";

    // The code of what the loader plays: the daily puzzle's, the quick play puzzle's, the code
    // a board was opened by; empty for a chapter's level.
    static std::string CodeOfPlay(const LevelLoader& loader);
    // "<page>?puzzle=CODE" (the code without its dashes), and the daily puzzle's of a date,
    // "<page>?daily&date=YYYY-MM-DD".
    static std::string PuzzleLink(const std::string& code);
    static std::string DailyLink(const engine::CalendarDate& date);
    // The result of a win, as players of daily puzzles post it: what was played, the stars, the
    // turns, the streak of days (daily only, 0 leaves it out) and the link.
    static std::string ResultText(const std::string& title, LevelStateEnum stars,
                                  GameModesEnum mode, int turns, int streak,
                                  const std::string& link);

    static void Copy(const std::string& text);
    // The share sheet where the platform has one, the clipboard otherwise.
    static void Share(const std::string& text);

    static engine::Event<std::string>& CopiedEvent();
    static engine::Event<std::string>& SharedEvent();
};

}  // namespace aqueduct
