// LevelPlan: the plan the shipped levels are made from.

#include "tools/levels/LevelPlan.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/events/EventArg.h"

namespace aqueduct::levels {
namespace {

// The number must take up the whole word: "12x" stops from_chars before the end and is refused, as
// are a leading plus sign and a value too large for long long. `out` may already hold a number
// that is out of range when this returns false, so callers must not use it then.
bool Whole(const std::string& word, long long min, long long max, long long& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && !word.empty() && out >= min && out <= max;
}

// Tries the enum's values 0 to 2 by name, so the spelling and case must match exactly. `mode` is
// left alone when none does.
bool Mode(const std::string& word, GameModesEnum& mode) {
    for (int m = 0; m <= 2; ++m)
        if (word == engine::EnumNames<GameModesEnum>::Name(static_cast<GameModesEnum>(m))) {
            mode = static_cast<GameModesEnum>(m);
            return true;
        }
    return false;
}

}  // namespace

// Reads one plan line whose comment has been removed. On failure it returns nothing and puts the
// reason in `why`; Read adds the file and line number.
std::optional<LevelPlan::Line> LevelPlan::Parse(const std::string& text, std::string& why) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.size() != 8) {
        why = "needs 8 fields (chapter level cols rows mode difficulty seed min-turns), has " +
              std::to_string(words.size());
        return std::nullopt;
    }
    Line line;
    // Holds chapter, level, cols, rows and difficulty. The mode stands between rows and difficulty
    // in the text, so the loop reads the first four and words[5] goes into n[4] afterwards.
    long long n[5] = {};
    const long long max[5] = {999, 999, 16, 16, 9};
    // Chapter and level may be 0, while cols and rows start at 1.
    for (int i = 0; i < 4; ++i)
        if (!Whole(words[static_cast<std::size_t>(i)], i < 2 ? 0 : 1, max[i], n[i])) {
            why = "\"" + words[static_cast<std::size_t>(i)] + "\" is not a whole number in range";
            return std::nullopt;
        }
    if (!Mode(words[4], line.mode)) {
        why = "the mode must be Simple, LimitedSteps or LimitedWater, not \"" + words[4] + "\"";
        return std::nullopt;
    }
    long long seed = 0, minTurns = 0;
    if (!Whole(words[5], 0, 9, n[4]) || !Whole(words[7], 1, 999, minTurns)) {
        why = "the difficulty takes 0 .. 9 and the fewest turns 1 .. 999";
        return std::nullopt;
    }
    // The seed field also carries the origin. "hand" and "kept" set it and leave the seed at 0; a
    // number leaves the origin as Line initialises it.
    if (words[6] == "hand" || words[6] == "kept")
        line.origin = words[6] == "hand" ? Origin::Hand : Origin::Kept;
    else if (!Whole(words[6], 0, 0xFFFFFFFFll, seed)) {
        why = "the seed must be a number, \"hand\" or \"kept\", not \"" + words[6] + "\"";
        return std::nullopt;
    }
    line.chapter = static_cast<int>(n[0]);
    line.level = static_cast<int>(n[1]);
    line.cols = static_cast<int>(n[2]);
    line.rows = static_cast<int>(n[3]);
    line.difficulty = static_cast<int>(n[4]);
    // The upper bound given to Whole fits in 32 bits, so the cast loses nothing even where
    // unsigned long is no wider.
    line.seed = static_cast<unsigned long>(seed);
    line.minTurns = static_cast<int>(minTurns);
    return line;
}

// The first bad line refuses the whole plan, so callers do not work with a partial one.
std::optional<LevelPlan> LevelPlan::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    LevelPlan plan;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in an editor.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. The test below includes
        // \r, so empty lines with Windows line ends are skipped too.
        text = text.substr(0, text.find('#'));
        if (text.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::string why;
        auto line = Parse(text, why);
        // A repeated level is refused because Find returns the first match and would silently hide
        // the second line.
        if (line && plan.Find(line->chapter, line->level))
            why = "plans level " + std::to_string(line->chapter) + ":" +
                  std::to_string(line->level) + " a second time";
        if (!line || !why.empty()) {
            error = file.string() + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        plan.lines_.push_back(*line);
    }
    return plan;
}

// The pointer leads into the plan's own list, so it is valid while the plan lives and its lines do
// not change. An unplanned level gives nullptr.
const LevelPlan::Line* LevelPlan::Find(int chapter, int level) const {
    for (const Line& line : lines_)
        if (line.chapter == chapter && line.level == level)
            return &line;
    return nullptr;
}

// One generated level is enough for the chapter to count as made; a chapter of just hand and kept
// levels does not, and CheckCurve then does not ask it for all three modes.
bool LevelPlan::ChapterIsMade(int chapter) const {
    for (const Line& line : lines_)
        if (line.chapter == chapter && line.origin == Origin::Generated)
            return true;
    return false;
}

}  // namespace aqueduct::levels
