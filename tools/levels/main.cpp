// aqueduct-levels: the level designer's tool. Makes new levels, shuffles and normalizes level
// files, solves a level and checks a whole content folder against the real rules.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/board/BoardLayout.h"
#include "game/board/BoardManager.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/codes/PuzzleCode.h"
#include "game/puzzles/CalendarDays.h"
#include "game/puzzles/DailyPuzzle.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/puzzles/PuzzleRandom.h"
#include "tools/levels/AuthoringBoard.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelFile.h"

namespace {

using namespace aqueduct;
using namespace aqueduct::levels;

// Exit status for a command line or input file that cannot be used. It is kept apart from 1, which
// the commands below return when the request was understood but the work itself failed, so a
// script can tell the two cases apart.
constexpr int kBadInput = 2;
// Taken from LevelFile, so the largest board generate accepts is also the limit handed to
// LevelFile::Read when shuffle, normalize and solve load a file.
constexpr int kLargestSide = LevelFile::kLargestSide;

// This text is kept by hand. What a command really accepts is decided by the option lists given to
// Arguments::Parse in main, so a new option has to be added in both places.
const char* kUsage =
    "usage: aqueduct-levels COMMAND ...\n"
    "  generate --cols C --rows R --mode Simple|LimitedSteps|LimitedWater --difficulty N\n"
    "           --chapter c --level l --out FILE [--seed S] [--min-turns T] [--generator V]\n"
    "                      lay out a new level, shuffle it (never won in fewer than T turns)\n"
    "                      and write it, with version V of the generator (the latest; 1 made\n"
    "                      the shipped levels)\n"
    "  shuffle FILE [--seed S]   turn every turnable piece at random (in place)\n"
    "  normalize FILE      snap every cell's y angle down to a quarter turn (in place)\n"
    "  solve FILE          the fewest turns that win the level and the cells to tap\n"
    "  daily --date YYYY-MM-DD [--out FILE]\n"
    "                      the daily puzzle of that date (its layout; the level file)\n"
    "  code FILE           the level's puzzle code (the game opens it with --puzzle CODE)\n"
    "  decode CODE --out FILE\n"
    "                      the board of a puzzle code as a level file (refused, status 1, when\n"
    "                      the game could not play or win it)\n"
    "  check DIR [--play] [--jobs N] [--dt S] [--compare-steps]\n"
    "                      check every level of a content folder (DIR/Resources/Level_*.json)\n"
    "                      and its level plan (DIR/LevelPlan.txt); --play also wins each one in\n"
    "                      the headless game, N side by side (one a core), at a step of S\n"
    "                      seconds (1/20); --compare-steps plays each again at the game's own\n"
    "                      1/60 s and requires the same event log\n";

// Returns the status as well as printing, so a caller can end with "return BadInput(...)".
// Everything goes to standard error, which keeps standard output for results.
int BadInput(const std::string& why) {
    std::cerr << "aqueduct-levels: " << why << "\n" << kUsage;
    return kBadInput;
}

// The whole text must be one number: "12x" stops at the x, so ptr differs from end and the result
// is false, although out already holds 12. Leading spaces and a plus sign are refused too, and a
// number too large for long long comes back as an error code. Use out only after a true result.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "--name value" pairs and bare words after the command.
struct Arguments {
    // Arguments that do not start with two dashes, in the order given; commands check the count
    // themselves.
    std::vector<std::string> words;
    // Keyed by the name with its dashes, as in "--seed". Values stay text until Int or the command
    // reads them.
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;

    // Sorts the arguments by the two lists of names the command allows: "a.json --seed 7" gives
    // the word "a.json" and the option "--seed" with value "7". It appends to out without clearing
    // it, so out should start empty, and after a false result it may be partly filled.
    static bool Parse(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                      const std::vector<std::string>& bare, Arguments& out, std::string& error) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the text begins with two dashes. A single-dash argument such as "-x" counts
            // as a word.
            if (a.rfind("--", 0) != 0) {
                out.words.push_back(a);
            } else if (std::find(valued.begin(), valued.end(), a) != valued.end()) {
                if (i + 1 >= args.size()) {
                    error = a + " needs a value";
                    return false;
                }
                // The next argument is taken as the value whatever it looks like, so "--min-turns
                // -3" reaches the range test and is refused there. When an option is repeated, the
                // last value wins.
                out.options[a] = args[++i];
            } else if (std::find(bare.begin(), bare.end(), a) != bare.end()) {
                out.flags.push_back(a);
            } else {
                // Refusing unknown names means a misspelled option stops the command instead of
                // silently leaving a default in force.
                error = "unknown option \"" + a + "\"";
                return false;
            }
        }
        return true;
    }
    bool Has(const std::string& flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
    // Both limits are included. A missing key is an error here, so callers with an optional option
    // first test options.count and keep their own default.
    bool Int(const std::string& key, long long min, long long max, long long& out,
             std::string& error) const {
        auto it = options.find(key);
        if (it == options.end()) {
            error = key + " is required";
            return false;
        }
        // Parsing comes first, so the range is tested only on a number that was read. A value out
        // of range is still left in out when false is returned.
        if (!ParseInt(it->second, out) || out < min || out > max) {
            error = key + " takes a whole number in " + std::to_string(min) + " .. " +
                    std::to_string(max) + ", not \"" + it->second + "\"";
            return false;
        }
        return true;
    }
};

// Compares the text with the names of the enum values 0 to 2, letter for letter, so "simple" does
// not match "Simple". When nothing matches, mode keeps its old value. A mode with a higher value
// would need the loop's limit raised.
bool ParseMode(const std::string& text, GameModesEnum& mode) {
    for (int m = 0; m <= 2; ++m)
        if (text == engine::EnumNames<GameModesEnum>::Name(static_cast<GameModesEnum>(m))) {
            mode = static_cast<GameModesEnum>(m);
            return true;
        }
    return false;
}

// Without --seed the seed comes from the system's random source and differs from run to run;
// Generate prints it so that the level can be made again. The returned value means nothing when ok
// is false: "--seed -1" fails the range test but still comes back as 4294967295.
std::uint32_t SeedFrom(const Arguments& args, bool& ok, std::string& error) {
    ok = true;
    if (!args.options.count("--seed"))
        return std::random_device{}();
    long long seed = 0;
    // The range is exactly that of a 32-bit unsigned number, so the cast below loses nothing once
    // the test has passed.
    ok = args.Int("--seed", 0, 0xFFFFFFFFll, seed, error);
    return static_cast<std::uint32_t>(seed);
}

int Generate(const Arguments& args) {
    std::string error;
    long long cols = 0, rows = 0, difficulty = 0, chapter = 0, levelNum = 0;
    // The chain stops at the first option that fails, so error describes that one.
    if (!args.Int("--cols", 1, kLargestSide, cols, error) ||
        !args.Int("--rows", 1, kLargestSide, rows, error) ||
        !args.Int("--difficulty", 0, 9, difficulty, error) ||
        !args.Int("--chapter", 0, 999, chapter, error) ||
        !args.Int("--level", 0, 999, levelNum, error))
        return BadInput(error);
    GameModesEnum mode = GameModesEnum::Simple;
    // The count is tested first because at() throws for a missing key.
    if (!args.options.count("--mode") || !ParseMode(args.options.at("--mode"), mode))
        return BadInput("--mode takes Simple, LimitedSteps or LimitedWater");
    if (!args.options.count("--out"))
        return BadInput("--out is required");
    bool seedOk = true;
    const std::uint32_t seed = SeedFrom(args, seedOk, error);
    if (!seedOk)
        return BadInput(error);
    // The default of 1 asks for a level that is not already won as it stands.
    long long minTurns = 1;
    if (args.options.count("--min-turns") && !args.Int("--min-turns", 1, 999, minTurns, error))
        return BadInput(error);
    long long version = LevelGenerator::kLatestVersion;
    if (args.options.count("--generator") &&
        !args.Int("--generator", LevelGenerator::kFirstVersion, LevelGenerator::kLatestVersion,
                  version, error))
        return BadInput(error);
    // The casts to int cannot overflow, since Int has already held each number to a small range.
    const LayoutRequest request{static_cast<int>(cols), static_cast<int>(rows), mode,
                                static_cast<int>(difficulty)};
    auto made =
        LevelGenerator::Make(request, seed, static_cast<int>(minTurns), static_cast<int>(version));
    if (!made) {
        std::cerr << "aqueduct-levels: could not make a winnable " << cols << " x " << rows
                  << " level needing at least " << minTurns << " turns\n";
        return 1;
    }
    LevelAsset& best = *made->level;
    // Make is not told the chapter and level, so the id is filled in here, before writing. best
    // refers into made, which must stay alive until then.
    best.id = {static_cast<int>(chapter), static_cast<int>(levelNum)};
    if (!LevelFile::Write(args.options.at("--out"), best, error)) {
        std::cerr << "aqueduct-levels: " << error << "\n";
        return 1;
    }
    // Printed only once the file is written. Seed and generator version appear together because
    // both were inputs to the layout.
    std::cout << args.options.at("--out") << ": " << engine::EnumNames<GameModesEnum>::Name(mode)
              << ", " << cols << " x " << rows << ", fewest turns " << made->fewestTurns
              << ", seed " << seed << ", generator " << version << "\n";
    return 0;
}

// Reads FILE, runs an authoring operation on the board built from it and writes it back.
int Rewrite(const Arguments& args, bool shuffle) {
    if (args.words.size() != 1)
        return BadInput("give one level file");
    std::string error;
    // An unreadable file counts as bad input and ends with status 2, while a failed write further
    // down ends with 1.
    auto level = LevelFile::Read(args.words[0], error, kLargestSide);
    if (!level)
        return BadInput(error);
    bool seedOk = true;
    const std::uint32_t seed = SeedFrom(args, seedOk, error);
    if (!seedOk)
        return BadInput(error);
    // At first result and level are the same object, so the in-place shuffle below is already in
    // what gets written. Normalizing instead replaces result with a level saved from the authoring
    // board.
    std::shared_ptr<LevelAsset> result = level;
    if (shuffle) {
        PuzzleRandom random(seed);
        LevelShuffle::Shuffle(*level, random);
    } else {
        AuthoringBoard authoring;
        authoring.Load(level);
        authoring.board().NormalizeCellsRotation();
        result = authoring.Save();
    }
    // The path is the one that was read, so the old contents are replaced. Every earlier failure
    // returns before this point and leaves the file alone.
    if (!LevelFile::Write(args.words[0], *result, error)) {
        std::cerr << "aqueduct-levels: " << error << "\n";
        return 1;
    }
    return 0;
}

// Status 0 means a solution was found. A board the model rejects, a board that cannot be won and a
// search that gave up all return 1, told apart by their messages.
int Solve(const Arguments& args) {
    if (args.words.size() != 1)
        return BadInput("give one level file");
    std::string error;
    auto level = LevelFile::Read(args.words[0], error, kLargestSide);
    if (!level)
        return BadInput(error);
    const LevelModel model = LevelModel::Build(*level);
    if (!model.ok()) {
        // Every problem gets its own line with the file name, so a designer can mend them in one
        // go.
        for (const auto& problem : model.problems())
            std::cerr << "aqueduct-levels: " << args.words[0] << ": " << problem << "\n";
        return 1;
    }
    // The winning condition depends on the game mode, so it is derived from the level and passed
    // to the solver.
    const bool closed = LevelSolver::NeedsClosedNetwork(level->Features.GameMode);
    // The time covers setting up the solver and searching, not reading the file or building the
    // model. A steady clock is used because it does not jump when the system time is changed.
    const auto started = std::chrono::steady_clock::now();
    LevelSolver solver(model);
    const auto result = solver.Solve(closed);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    std::cout << args.words[0] << ": "
              << engine::EnumNames<GameModesEnum>::Name(level->Features.GameMode);
    if (!result.solution) {
        // Giving up says nothing about whether the level can be won, so it is worded differently
        // from a finished search without a solution.
        std::cout << ", " << (result.gaveUp ? "the solver gave up" : "cannot be won") << " ("
                  << result.nodes << " nodes, " << ms << " ms)\n";
        return 1;
    }
    std::cout << ", fewest turns " << result.solution->turns
              << (closed ? " (every watered end meeting another)" : "") << ", " << result.nodes
              << " nodes, " << ms << " ms\n";
    // One line for each cell to tap: cell 12 turned three times prints "tap cell 12 x3".
    for (const auto& tap : result.solution->taps)
        std::cout << "tap cell " << tap.cell << " x" << tap.turns << "\n";
    return 0;
}

// Checks the shape, then the number ranges, then whether the date exists. "2023-02-30" passes the
// first two, but its day number turns back into 2 March, whose text differs, so it is refused.
// date is already overwritten by then and counts only after a true result.
bool ParseDate(const std::string& text, engine::CalendarDate& date) {
    long long y = 0, m = 0, d = 0;
    // The length is tested first, so the character and substring positions after it are in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ParseInt(text.substr(0, 4), y) ||
        !ParseInt(text.substr(5, 2), m) || !ParseInt(text.substr(8, 2), d) || m < 1 || m > 12 ||
        d < 1 || d > 31 || y < 1)
        return false;
    date = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
    // A day past the month's end comes back as another date.
    return CalendarDays::Text(CalendarDays::DateOf(CalendarDays::DayNumber(date))) == text;
}

// The daily puzzle of a date, as every player gets it that day.
int Daily(const Arguments& args) {
    engine::CalendarDate date;
    if (!args.options.count("--date") || !ParseDate(args.options.at("--date"), date))
        return BadInput("--date takes a date YYYY-MM-DD");
    // Make needs only the date; the request is fetched separately for the mode and difficulty in
    // the summary line.
    const LayoutRequest request = DailyPuzzle::RequestFor(date);
    const auto level = DailyPuzzle::Make(date);
    if (!level) {
        std::cerr << "aqueduct-levels: no daily puzzle could be made for "
                  << CalendarDays::Text(date) << "\n";
        return 1;
    }
    std::string error;
    // Without --out nothing is written and only the summary is printed.
    if (args.options.count("--out") && !LevelFile::Write(args.options.at("--out"), *level, error)) {
        std::cerr << "aqueduct-levels: " << error << "\n";
        return 1;
    }
    std::cout << CalendarDays::Text(date) << ": "
              << engine::EnumNames<GameModesEnum>::Name(request.mode) << ", " << level->Cols
              << " x " << level->Rows << ", difficulty " << request.difficulty << ", layout "
              << BoardLayout::Hash(*level) << ", generator " << DailyPuzzle::kGeneratorVersion
              << ", code " << PuzzleCode::OfDaily(date) << "\n";
    return 0;
}

// The level's puzzle code, on one line; a note on standard error when the code lists the cells
// in another order than the file (the same board, told apart by its layout).
int Code(const Arguments& args) {
    if (args.words.size() != 1)
        return BadInput("give one level file");
    std::string error;
    auto level = LevelFile::Read(args.words[0], error);
    if (!level)
        return BadInput(error);
    bool orderKept = true;
    const auto code = PuzzleCode::OfBoard(*level, error, orderKept);
    if (!code) {
        std::cerr << "aqueduct-levels: " << args.words[0] << ": no code: " << error << "\n";
        return 1;
    }
    // The note does not change the status, and standard output still holds just the code, so a
    // script can capture it.
    if (!orderKept)
        std::cerr << "aqueduct-levels: note: " << args.words[0]
                  << " lists its cells in an order a code does not keep; the code's board "
                     "lists them source, rows, exit\n";
    std::cout << *code << "\n";
    return 0;
}

int Decode(const Arguments& args) {
    if (args.words.size() != 1)
        return BadInput("give one puzzle code");
    if (!args.options.count("--out"))
        return BadInput("--out is required");
    std::string error;
    // The opened result carries more than the board: its fewest turns, where the code came from
    // and, for generated puzzles, the generator version. All of these go into the summary below.
    const auto opened = PuzzleCode::Open(args.words[0], error);
    if (!opened) {
        std::cerr << "aqueduct-levels: " << args.words[0] << ": " << error << "\n";
        return 1;
    }
    if (!LevelFile::Write(args.options.at("--out"), *opened->level, error)) {
        std::cerr << "aqueduct-levels: " << error << "\n";
        return 1;
    }
    const LevelAsset& level = *opened->level;
    std::cout << args.options.at("--out") << ": "
              << engine::EnumNames<GameModesEnum>::Name(level.Features.GameMode) << ", "
              << level.Cols << " x " << level.Rows << ", fewest turns " << opened->fewestTurns
              << ", layout " << BoardLayout::Hash(level);
    // A code that holds a board ends the line at the layout. A daily one adds ", daily puzzle",
    // its date and the generator version; quick play adds the version but no date.
    if (opened->origin != PuzzleCode::Origin::Board)
        std::cout << ", "
                  << (opened->origin == PuzzleCode::Origin::Daily ? "daily puzzle " : "quick play")
                  << (opened->origin == PuzzleCode::Origin::Daily ? CalendarDays::Text(opened->date)
                                                                  : "")
                  << ", generator " << opened->generatorVersion;
    std::cout << "\n";
    return 0;
}

int Check(const Arguments& args) {
    if (args.words.size() != 1)
        return BadInput("give one content folder");
    LevelChecker::Options options;
    options.play = args.Has("--play");
    options.compareSteps = args.Has("--compare-steps");
    std::string error;
    // Zero stands for "--jobs not given", a value the option itself cannot produce because its
    // range starts at 1.
    long long jobs = 0;
    if (args.options.count("--jobs") && !args.Int("--jobs", 1, 256, jobs, error))
        return BadInput(error);
    options.workers = static_cast<int>(jobs);
    if (args.options.count("--dt")) {
        const std::string& text = args.options.at("--dt");
        char* end = nullptr;
        const double dt = std::strtod(text.c_str(), &end);
        // An empty text needs its own test, since strtod would leave end on the terminating zero
        // as if all had been read. The range is written as a negated "inside" test so that "nan",
        // which strtod accepts, is refused: both of its comparisons are false.
        if (text.empty() || *end != '\0' || !(dt >= 0.001 && dt <= 0.5))
            return BadInput("--dt takes a step in seconds in 0.001 .. 0.5, not \"" + text + "\"");
        options.dt = static_cast<float>(dt);
    }
    if (options.compareSteps && !options.play)
        return BadInput("--compare-steps needs --play");
    // The checker's return value becomes the exit status of the program.
    return LevelChecker::Check(args.words[0], options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Passes the engine's error lines to standard error and drops the rest, so log text does not
    // mix with results. It is added before any command runs.
    const int quiet = engine::Log::AddSink([](std::string_view text, bool isError) {
        if (isError)
            std::cerr << text << '\n';
    });
    // The start is capped at argc, so running without a command gives an empty list instead of a
    // range that begins past its end.
    std::vector<std::string> rest(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc >= 2 ? argv[1] : "";
    Arguments args;
    std::string error;
    int status = kBadInput;
    // Each command branch follows one pattern: parse with the names that command allows, then run
    // it, or report the parse error. The branches set status instead of returning, so the log sink
    // is removed on the way out.
    if (command == "generate") {
        status = Arguments::Parse(rest,
                                  {"--cols", "--rows", "--mode", "--difficulty", "--chapter",
                                   "--level", "--out", "--seed", "--min-turns", "--generator"},
                                  {}, args, error)
                     ? Generate(args)
                     : BadInput(error);
    } else if (command == "shuffle" || command == "normalize") {
        // One function serves both commands; the flag is true for shuffle and false for normalize.
        status = Arguments::Parse(rest, {"--seed"}, {}, args, error)
                     ? Rewrite(args, command == "shuffle")
                     : BadInput(error);
    } else if (command == "solve") {
        status = Arguments::Parse(rest, {}, {}, args, error) ? Solve(args) : BadInput(error);
    } else if (command == "daily") {
        status = Arguments::Parse(rest, {"--date", "--out"}, {}, args, error) ? Daily(args)
                                                                              : BadInput(error);
    } else if (command == "code") {
        status = Arguments::Parse(rest, {}, {}, args, error) ? Code(args) : BadInput(error);
    } else if (command == "decode") {
        status =
            Arguments::Parse(rest, {"--out"}, {}, args, error) ? Decode(args) : BadInput(error);
    } else if (command == "check") {
        // This is the one command with options that take no value, so only here is the second list
        // filled.
        status =
            Arguments::Parse(rest, {"--jobs", "--dt"}, {"--play", "--compare-steps"}, args, error)
                ? Check(args)
                : BadInput(error);
    } else if (command == "--help" || command == "-h") {
        // Help that was asked for is a result, so it goes to standard output with status 0; after
        // a mistake the same text goes to standard error with status 2.
        std::cout << kUsage;
        status = 0;
    } else {
        status = BadInput(command.empty() ? "no command" : "unknown command \"" + command + "\"");
    }
    engine::Log::RemoveSink(quiet);
    return status;
}
