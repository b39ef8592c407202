#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "game/board/LevelAsset.h"
#include "game/puzzles/DailyPuzzle.h"
#include "game/puzzles/QuickPlay.h"

namespace aqueduct {

// Puzzle codes: a short text of letters and digits that opens the same board anywhere. The
// first character names the format (1 so far), the last is the check character (CodeText); the
// characters between carry an arithmetic-coded body whose first field says what it holds:
// - a board: the whole board cell by cell (BoardCode), for boards made in the editor, levels
//   written by hand and any board the game plays;
// - a quick play puzzle: the generator version, the size, the difficulty and the seed, from
//   which the game makes the same puzzle again;
// - a daily puzzle: the generator version and the date.
// docs/PUZZLE-CODES.md writes the format down. Reading a code refuses one that is mistyped,
// damaged, of a later format or generator, or of a board the game cannot play; opening it also
// refuses a board that cannot be won (PuzzleCheck).
class PuzzleCode {
  public:
    static constexpr int kFormat = 1;
    enum class Origin { Board = 0, Quick = 1, Daily = 2 };

    struct Opened {
        std::shared_ptr<LevelAsset> level;
        Origin origin = Origin::Board;
        int generatorVersion = 0;   // quick play and daily puzzles only
        QuickPlay::Choice choice;   // quick play only
        std::uint64_t seed = 0;     // quick play only
        engine::CalendarDate date;  // daily only
        int fewestTurns = 0;        // once opened
    };

    // The board's code; none (and why) for a board the game does not play.
    static std::optional<std::string> OfBoard(const LevelAsset& level, std::string& error);
    // The same, and whether the code keeps the order the board lists its cells in.
    static std::optional<std::string> OfBoard(const LevelAsset& level, std::string& error,
                                              bool& orderKept);
    static std::string OfQuickPlay(const QuickPlay::Choice& choice, std::uint64_t seed,
                                   int version = QuickPlay::kGeneratorVersion);
    static std::string OfDaily(const engine::CalendarDate& date,
                               int version = DailyPuzzle::kGeneratorVersion);

    // What the code holds, with its board made or read; none and a plain reason for a code that
    // is no code of a board the game plays.
    static std::optional<Opened> Read(std::string_view text, std::string& error);
    // Read, and the board checked: none and a plain reason unless it can be won.
    static std::optional<Opened> Open(std::string_view text, std::string& error);

  private:
    static std::optional<Opened> ReadBody(const std::vector<int>& symbols, std::string& error);
    static std::optional<Opened> MakeQuick(Opened opened, std::string& error);
    static std::optional<Opened> MakeDaily(Opened opened, std::int64_t day, std::string& error);
    static std::string Finish(class ArithmeticEncoder& out);
    static std::string WrittenAgain(const Opened& opened);
};

}  // namespace aqueduct
