// The code strip of the game-over dialog, played through the game binary: a won quick play
// puzzle's code, copied, opens the same board in a fresh data folder; a won daily puzzle's share
// button hands on the date, the stars, the turns, the streak and the link to that day's puzzle.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/codes/PuzzleCode.h"
#include "game/puzzles/DailyPuzzle.h"
#include "game/puzzles/QuickPlay.h"
#include "support/GameScriptRun.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing_support::Add;
using testing_support::GameScriptRun;
using testing_support::TapObject;
using testing_support::Wait;

// The solver's taps, one quarter turn each; the extra-turns offer declined once it listens.
Json Win(const LevelAsset& level, int& turns) {
    const LevelModel model = LevelModel::Build(level);
    LevelSolver solver(model);
    // The game mode decides whether the solver must also leave the network closed, so the taps
    // suit the level's own winning rule.
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    EXPECT_TRUE(result.solution);
    Json steps = Json::array({testing_support::WaitFor("SkyBecomeClear"), Wait(0.3)});
    // The caller's count starts afresh on each call, so one variable can serve two runs.
    turns = 0;
    // A level with no step limit has 0 here, which keeps the offer's taps out of the script.
    const int allowed = level.Features.StepsNum;
    for (const auto& tap : result.solution->taps)
        for (int turn = 0; turn < tap.turns; ++turn) {
            Add(steps, {testing_support::TapCell(tap.cell), Wait(0.3)});
            ++turns;
            // With 12 turns allowed this holds after the second turn, 12 - 2 = 10. It can hold
            // only once, since turns only grows, and a level allowing 10 or fewer never gets
            // there.
            if (allowed > 0 && allowed - turns == 10)
                Add(steps, {Wait(0.6), TapObject("NoPlayVideoButton"), Wait(0.3)});
        }
    // The pause after the win gives the dialog time to come up, since callers go on to tap its
    // buttons.
    Add(steps, {testing_support::WaitFor("WinGameEvent"), Wait(4.0)});
    return steps;
}

TEST(PuzzleCodeStripScript, AWonQuickPlayPuzzlesCopiedCodeOpensTheSameBoardElsewhere) {
    const fs::path dir = testing_support::TempFolder("strip-quick");
    // Nothing is stored in these preferences, so NextSeed must give the seed that the game picks
    // in its own empty data folder. The solver's taps fit the game's board only if both seeds
    // agree.
    engine::Preferences prefs;  // a fresh profile's first quick play puzzle
    const QuickPlay::Choice small{QuickSize::Small, QuickDifficulty::Normal};
    const auto level = QuickPlay::Make(small, QuickPlay::NextSeed(prefs));
    ASSERT_TRUE(level);
    int turns = 0;
    // Size_0 picks the small board. No difficulty is tapped, so the panel has to start on Normal
    // to match the choice above.
    Json steps =
        Json::array({testing_support::WaitForScene("Menu"), Wait(2.0), TapObject("QuickPlayButton"),
                     Wait(0.3), TapObject("Size_0"), TapObject("QuickPlayStartButton")});
    Add(steps, Win(*level, turns));
    Add(steps, {TapObject("CopyCodeButton"), Wait(0.3)});
    const GameScriptRun played = GameScriptRun::Play(dir / "played", steps);
    ASSERT_EQ(played.status, 0) << played.err;
    const auto copied = played.Named("TextCopied");
    ASSERT_EQ(copied.size(), 1u);
    const std::string code = copied[0]["text"];
    EXPECT_LE(code.size(), 24u) << code;
    std::string error;
    const auto opened = PuzzleCode::Read(code, error);
    ASSERT_TRUE(opened) << code << ": " << error;
    EXPECT_EQ(opened->origin, PuzzleCode::Origin::Quick);

    // A separate data folder carries nothing over from the first run. The code opens the level
    // directly, so the script needs no menu steps, and the same level yields the same taps.
    const GameScriptRun again =
        GameScriptRun::Play(dir / "again", Win(*level, turns), {"--puzzle", code});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.LevelEvents(), played.LevelEvents());
    // This script never taps the copy button, so no text may be copied.
    EXPECT_TRUE(again.Named("TextCopied").empty());
}

TEST(PuzzleCodeStripScript, ADailyWinsShareButtonHandsOnTheResultAndTheDaysLink) {
    const fs::path dir = testing_support::TempFolder("strip-daily");
    // The same date goes to the game through --date, so the result does not depend on the day the
    // test runs.
    const auto level = DailyPuzzle::Make({2027, 1, 1});
    ASSERT_TRUE(level);
    int turns = 0;
    Json steps = Win(*level, turns);
    Add(steps, {TapObject("CopyCodeButton"), Wait(0.3), TapObject("ShareResultButton"), Wait(0.3)});
    const GameScriptRun run =
        GameScriptRun::Play(dir / "data", steps, {"--daily", "--date", "2027-01-01"}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto copied = run.Named("TextCopied");
    // The copies come in the order of the taps: the code first, then the shared result.
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]["text"], PuzzleCode::OfDaily({2027, 1, 1}));
    const std::string shared = copied[1]["text"];
    // The stars come from the game's own win event, while the turns come from Win's count. Two
    // stars would give two filled marks and one hollow.
    const int stars = run.Named("WinGameEvent").at(0)["stars"];
    std::string rating;
    for (int i = 1; i <= 3; ++i)
        rating += i <= stars ? "★" : "☆";
    // The data folder is new, so this win is the first of its streak and the text says 1 day.
    const std::string expected = "Aqueduct · Daily puzzle 2027-01-01\n" + rating + " " +
                                 std::to_string(turns) + " turns · 1 day in a row\n" +
                                 "https://play.aqueduct-game.example/?daily&date=2027-01-01";
    EXPECT_EQ(shared, expected);
}

}  // namespace
}  // namespace aqueduct
