// The daily puzzle and quick play played by scripts through the game binary: the same board for
// a date on every run, the wins kept in their own record and never in the chapter progress, and
// quick play's new puzzle from its win dialog.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "game/board/BoardLayout.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/DailyPuzzle.h"
#include "game/puzzles/QuickPlay.h"
#include "support/ProcessRun.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;

// Runs the game binary as a separate process and checks what it leaves behind: its exit code, its
// event lines and its preferences file. Play starts one run and gathers these into a GameRun,
// whose events the tests then pick out by name. Taps solves a level in the test process and writes
// the solution as script steps, and Then adds the steps that follow the win. This works because
// the test builds the same board from the same date or seed as the game does, which the layout
// hashes confirm.
struct GameRun {
    int status = -1;
    std::vector<nlohmann::json> lines;
    nlohmann::json prefs;
    std::string err;  // what the game said on stderr: why a script stopped

    // Gives copies of the matching lines in the order they were logged; a line with no event field
    // is passed over.
    std::vector<nlohmann::json> Named(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.value("event", "") == event)
                found.push_back(line);
        return found;
    }
};

// The game binary, headless, on a data folder of its own (kept between runs of one test).
GameRun Play(const fs::path& data, std::vector<std::string> args,
             const nlohmann::json& script = {}) {
    std::vector<std::string> argv{std::string(AQ_BINARY_DIR) + "/app/aqueduct", "--headless",
                                  "--events", "--data-dir", data.string()};
    // The default argument is a null JSON value, which means no script; the tests that leave it
    // out pass --seconds instead.
    if (!script.is_null()) {
        // The script lies beside the data folder, so the game's own folder holds nothing foreign,
        // but the parent folder must already exist. The unnamed stream closes at the end of its
        // statement, so the file is complete before the game starts.
        const fs::path file = data.parent_path() / "script.json";
        std::ofstream(file) << script.dump();
        argv.insert(argv.end(), {"--script", file.string()});
    }
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult result = RunProcess(argv);
    GameRun run;
    run.status = result.exitCode;
    run.err = result.err;
    std::istringstream text(result.out);
    // Each line on standard output has to be a JSON value of its own; anything else makes parse
    // throw and the test fail.
    for (std::string line; std::getline(text, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    // A run that wrote no preferences gives an empty object, because value() with a default throws
    // on a null one.
    std::ifstream prefs(data / "prefs.json");
    run.prefs = prefs ? nlohmann::json::parse(prefs) : nlohmann::json::object();
    return run;
}

// A quarter turn per tap in the solver's order; a turn-limited level's extra-turns offer, which
// shows once ten or fewer turns are left, is declined.
nlohmann::json Taps(const LevelAsset& level) {
    const LevelModel model = LevelModel::Build(level);
    LevelSolver solver(model);
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    EXPECT_TRUE(result.solution);
    nlohmann::json steps = nlohmann::json::array();
    steps.push_back({{"waitFor", "SkyBecomeClear"}, {"timeout", 30}});
    steps.push_back({{"wait", 0.3}});
    // The number of turns in the whole solution, needed below to recognise the last one.
    int total = 0;
    for (const auto& tap : result.solution->taps)
        total += tap.turns;
    const int allowed = level.Features.StepsNum;
    // The number of taps after which the offer shows. With 14 turns allowed it is 4, leaving ten;
    // with 8 allowed the difference is negative and the offer comes after the first tap. Without a
    // limit it is 0, which made never equals because it is raised before the comparison.
    const int offerAfter = allowed > 0 ? std::max(1, allowed - 10) : 0;
    int made = 0;
    for (const auto& tap : result.solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            steps.push_back({{"tap", {{"cell", tap.cell}}}});
            steps.push_back({{"wait", 0.3}});
            // No decline follows the last turn, since that turn wins the level.
            if (++made == offerAfter && made < total) {
                steps.push_back({{"tap", {{"object", "NoPlayVideoButton"}}}});
                steps.push_back({{"wait", 0.3}});
            }
        }
    steps.push_back({{"waitFor", "WinGameEvent"}, {"timeout", 60}});
    steps.push_back({{"wait", 4.0}});  // the dialog and its stars
    return steps;
}

// Takes the steps by value, so the caller's own array stays as it was.
nlohmann::json Then(nlohmann::json steps, const std::vector<nlohmann::json>& more) {
    for (const auto& step : more)
        steps.push_back(step);
    return steps;
}

TEST(PuzzleScript, TheDailyOfADateIsOneBoardAndAnotherDateAnother) {
    const fs::path dir = testing_support::TempFolder("daily-date");
    // Each call uses a fresh folder, so equal layouts for one date come from the date and not from
    // anything an earlier run stored.
    const auto layout = [&](const std::string& date, const std::string& folder) {
        const GameRun run = Play(dir / folder, {"--daily", "--date", date, "--seconds", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto built = run.Named("BoardLoadingFinishedEvent");
        return built.size() == 1 ? built[0]["layout"].get<std::string>() : std::string();
    };
    const std::string first = layout("2027-01-01", "a");
    EXPECT_EQ(first, BoardLayout::Hash(*DailyPuzzle::Make({2027, 1, 1})));
    EXPECT_EQ(layout("2027-01-01", "b"), first);
    EXPECT_NE(layout("2027-01-02", "c"), first);
}

// A fresh profile asked for the daily puzzle: the lesson of the very first level, which points at
// its pieces after four idle seconds, is not given on it.
TEST(PuzzleScript, TheFirstLessonIsNotGivenOnTheDailyPuzzle) {
    const fs::path dir = testing_support::TempFolder("daily-lesson");
    const GameRun run = Play(dir / "data", {"--daily", "--date", "2027-01-01", "--seconds", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Without a clear sky the missing hint below would prove nothing, as the idle time might never
    // have begun.
    ASSERT_EQ(run.Named("SkyBecomeClear").size(), 1u);
    EXPECT_TRUE(run.Named("TutorialHint").empty());
}

TEST(PuzzleScript, ADailyWinGoesIntoItsOwnRecordAndNotIntoTheChapters) {
    const fs::path dir = testing_support::TempFolder("daily-win");
    const auto level = DailyPuzzle::Make({2027, 1, 1});
    ASSERT_TRUE(level);
    // Waiting for the menu scene lets the game leave the level completely before the run ends and
    // its records are read.
    const nlohmann::json script =
        Then(Taps(*level),
             {{{"tap", {{"object", "ContinueButton"}}}},
              {{"waitFor", "SceneLoaded"}, {"with", {{"scene", "Menu"}}}, {"timeout", 20}}});
    const GameRun run = Play(dir / "data", {"--daily", "--date", "2027-01-01"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto wins = run.Named("WinGameEvent");
    ASSERT_EQ(wins.size(), 1u);
    // The default of -99 is no possible star count, so a missing record cannot pass for a win.
    EXPECT_EQ(run.prefs.value("Daily 2027-01-01", -99), wins[0]["stars"].get<int>());
    EXPECT_EQ(run.prefs.value("Daily streak", 0), 1);
    EXPECT_TRUE(run.Named("SaveWritten").empty()) << "the chapter progress is left alone";
    EXPECT_FALSE(run.prefs.contains("First Start")) << "the next usual start is still the first";
    EXPECT_FALSE(run.prefs.contains("chapter"));
}

TEST(PuzzleScript, QuickPlayFromTheMenuOffersANewPuzzleAndKeepsNothing) {
    const fs::path dir = testing_support::TempFolder("quick-play");
    fs::create_directories(dir / "data");
    // Marks the first start as done, so the game opens on the menu and not on the first level. The
    // folder is made beforehand because a file stream does not create one.
    std::ofstream(dir / "data" / "prefs.json") << R"({"First Start": 0})";
    // Empty preferences stand for a player with no quick play behind them, so NextSeed gives the
    // seed the game will use for its first puzzle. The choice must agree with Size_0 and
    // Difficulty_0 tapped below, or the taps would belong to another board.
    engine::Preferences counter;
    const QuickPlay::Choice choice{QuickSize::Small, QuickDifficulty::Easy};
    const auto level = QuickPlay::Make(choice, QuickPlay::NextSeed(counter));
    ASSERT_TRUE(level);
    nlohmann::json script = {
        {{"waitFor", "SceneLoaded"}, {"with", {{"scene", "Menu"}}}, {"timeout", 20}},
        {{"wait", 2.0}},
        {{"tap", {{"object", "QuickPlayButton"}}}},
        {{"wait", 0.5}},
        {{"tap", {{"object", "Size_0"}}}},
        {{"tap", {{"object", "Difficulty_0"}}}},
        {{"tap", {{"object", "QuickPlayStartButton"}}}}};
    for (const auto& step : Taps(*level))
        script.push_back(step);
    script = Then(script, {{{"tap", {{"object", "NewPuzzleButton"}}}},
                           {{"waitFor", "SkyBecomeClear"}, {"timeout", 30}}});
    const GameRun run = Play(dir / "data", {}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto boards = run.Named("BoardLoadingFinishedEvent");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0]["layout"], BoardLayout::Hash(*level));
    EXPECT_NE(boards[1]["layout"], boards[0]["layout"]);
    // The second board is opened but not played, hence two boards and one win.
    EXPECT_EQ(run.Named("WinGameEvent").size(), 1u);
    EXPECT_TRUE(run.Named("SaveWritten").empty());
    EXPECT_FALSE(run.prefs.contains("chapter"));
    // One for the puzzle started from the menu and one for the new puzzle from the win dialog.
    EXPECT_EQ(run.prefs.value("Quick play count", 0), 2);
    EXPECT_EQ(run.prefs.value("Quick play size", -1), 0);
}

}  // namespace
}  // namespace aqueduct
