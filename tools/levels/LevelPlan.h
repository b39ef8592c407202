#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board/SharedEnums.h"

namespace aqueduct::levels {

// The plan the shipped levels are made from (content/LevelPlan.txt): one line per level with its
// chapter, level, columns, rows, mode, difficulty, seed and the fewest turns it must ask for at
// least. The seed is a number for a level the generator makes (make-chapters.sh), "hand" for one
// written by hand and "kept" for one made by the tool's first generator, whose random numbers
// came from the standard library and cannot be drawn again; both are kept as they shipped.
// Blank lines and text after '#' are ignored.
class LevelPlan {
  public:
    enum class Origin { Generated, Hand, Kept };
    struct Line {
        int chapter = 0;
        int level = 0;
        int cols = 0;
        int rows = 0;
        GameModesEnum mode = GameModesEnum::Simple;
        int difficulty = 0;
        Origin origin = Origin::Generated;
        unsigned long seed = 0;
        int minTurns = 1;
    };

    // None when the file cannot be read or a line is malformed (`error` names the line).
    static std::optional<LevelPlan> Read(const std::filesystem::path& file, std::string& error);

    const std::vector<Line>& lines() const { return lines_; }
    const Line* Find(int chapter, int level) const;
    // Whether a chapter holds a level the generator makes (a chapter of kept levels stays as
    // it shipped).
    bool ChapterIsMade(int chapter) const;

  private:
    static std::optional<Line> Parse(const std::string& text, std::string& why);

    std::vector<Line> lines_;
};

}  // namespace aqueduct::levels
