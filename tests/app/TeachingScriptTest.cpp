// The game binary played by scripts as a newcomer plays it: each mode introduced once, taps while
// the clouds clear, the price of a hint, the first water levels at a newcomer's pace, and the
// first ten levels of a fresh game.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/AssetReader.h"
#include "game/board/BoardLayout.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "support/GameScript.h"
#include "support/TempFolder.h"

namespace aqueduct {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing_support::GameRun;
using testing_support::PlayGame;

// The seconds a newcomer takes for each turn, from the clear sky or the turn before.
constexpr double kNewcomerSeconds = 3.0;

std::shared_ptr<LevelAsset> ShippedLevel(int chapter, int level) {
    const std::string name = LevelAsset::ResourceName(chapter, level);
    std::string error;
    const auto json = AssetReader::ParseFile(
        std::string(AQ_SOURCE_DIR) + "/content/Resources/" + name + ".json", error);
    EXPECT_TRUE(json) << error;
    auto asset = json ? LevelAsset::FromJson(*json, name, error) : nullptr;
    EXPECT_TRUE(asset) << error;
    return asset;
}

// The solver's taps for a level, one quarter turn each, in its order.
std::vector<int> SolverTaps(const LevelAsset& level) {
    const LevelModel model = LevelModel::Build(level);
    const auto result =
        LevelSolver(model).Solve(LevelSolver::NeedsClosedNetwork(level.Features.GameMode));
    EXPECT_TRUE(result.solution);
    std::vector<int> taps;
    if (result.solution)
        for (const auto& tap : result.solution->taps)
            for (int turn = 0; turn < tap.turns; ++turn)
                taps.push_back(tap.cell);
    return taps;
}

// The steps of one level played at a newcomer's pace, from the moment it has been asked for: the
// clear sky, then each of the solver's taps three seconds after the one before, and the win's
// dialog. A turn-limited level's offer of extra turns, once a turn leaves ten or fewer, is
// declined with the key that needs no thought.
void PlayAtNewcomersPace(Json& steps, const LevelAsset& level) {
    steps.push_back({{"waitFor", "SkyBecomeClear"}, {"timeout", 30}});
    const std::vector<int> taps = SolverTaps(level);
    const int steps_ =
        level.Features.GameMode == GameModesEnum::LimitedSteps ? level.Features.StepsNum : 0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        steps.push_back({{"wait", kNewcomerSeconds}});
        steps.push_back({{"tap", {{"cell", taps[i]}}}});
        const int left = steps_ - static_cast<int>(i) - 1;
        if (steps_ > 0 && left <= 10 && i + 1 < taps.size()) {
            steps.push_back({{"wait", 1.0}});
            steps.push_back({{"key", "enter"}});
        }
    }
    steps.push_back({{"waitFor", "WinGameEvent"}, {"timeout", 60}});
    steps.push_back({{"wait", 4.0}});
}

std::map<std::string, int> CardsShown(const GameRun& run) {
    std::map<std::string, int> shown;
    for (const Json& line : run.Named("ModeCardShown"))
        ++shown[line.value("mode", "")];
    return shown;
}

// A newcomer's first ten levels from a fresh data folder, at three seconds a turn, following the
// solver, each won one after another through the win dialog's next level: every level is won,
// none is lost to a limit, and each of the three modes is introduced by its card once, on its
// first level.
TEST(Teaching, ANewcomersFirstTenLevelsAreAllWonAndEachModeIsIntroducedOnce) {
    constexpr int kLevels = 10;
    Json steps = Json::array();
    std::vector<std::string> layouts;
    for (int level = 0; level < kLevels; ++level) {
        const auto asset = ShippedLevel(0, level);
        ASSERT_TRUE(asset);
        layouts.push_back(BoardLayout::Hash(*asset));
        PlayAtNewcomersPace(steps, *asset);
        if (level + 1 < kLevels)
            steps.push_back({{"key", "n"}});
    }
    const fs::path dir = testing_support::TempFolder("newcomer");
    const GameRun run = PlayGame(dir / "data", {}, steps);
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> played;
    for (const Json& line : run.Named("BoardLoadingFinishedEvent"))
        played.push_back(line["layout"]);
    EXPECT_EQ(played, layouts);
    EXPECT_EQ(run.Named("WinGameEvent").size(), static_cast<std::size_t>(kLevels));
    EXPECT_TRUE(run.Named("GameOverEvent").empty());
    EXPECT_EQ(CardsShown(run), (std::map<std::string, int>{
                                   {"Simple", 1}, {"LimitedSteps", 1}, {"LimitedWater", 1}}));
    const auto cards = run.Named("ModeCardShown");
    const auto boards = run.Named("BoardLoadingFinishedEvent");
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]["frame"], boards[i]["frame"]) << "the card comes with level " << i;
}

// A card does not hold play back: the sky clears at the same moment whether or not a card is
// shown, and a second visit of the same mode shows none.
TEST(Teaching, AModeCardComesOnceAndNeverHoldsPlayBack) {
    const fs::path dir = testing_support::TempFolder("mode-card-once");
    const Json wait = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}}});
    const GameRun first = PlayGame(dir / "data", {"--level", "0:1"}, wait);
    const GameRun second = PlayGame(dir / "data", {"--level", "0:1"}, wait);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(first.Named("ModeCardShown", {{"mode", "LimitedSteps"}}).size(), 1u);
    EXPECT_TRUE(second.Named("ModeCardShown").empty());
    EXPECT_EQ(first.prefs.value("Mode card seen LimitedSteps", 0), 1);
    ASSERT_EQ(first.Named("SkyBecomeClear").size(), 1u);
    ASSERT_EQ(second.Named("SkyBecomeClear").size(), 1u);
    EXPECT_EQ(first.Named("SkyBecomeClear")[0]["frame"],
              second.Named("SkyBecomeClear")[0]["frame"]);
}

std::vector<std::string> EventNames(const GameRun& run, std::size_t from, std::size_t to) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < to && i < run.lines.size(); ++i) {
        const std::string event = run.lines[i].value("event", "");
        if (event != "WaterTickEvent" && event != "Log")
            names.push_back(event + run.lines[i].value("clip", ""));
    }
    return names;
}

// A tap while the clouds clear sends them away: the sky clears in the frame of the tap, with the
// same events in the same order as when it clears by itself; the tap turns nothing, and the next
// tap on a piece turns it.
TEST(Teaching, ATapWhileTheCloudsClearSendsThemAwayAndTheNextTapTurnsAPiece) {
    const fs::path dir = testing_support::TempFolder("clouds-tap");
    const Json waited = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}},
                                     {{"tap", {{"cell", 2}}}},
                                     {{"waitFor", "WinGameEvent"}, {"timeout", 20}}});
    const Json hurried = Json::array({{{"wait", 1.3}},
                                      {{"tap", {{"cell", 2}}}},
                                      {{"wait", 0.05}},
                                      {{"tap", {{"cell", 2}}}},
                                      {{"waitFor", "WinGameEvent"}, {"timeout", 20}}});
    const GameRun calm = PlayGame(dir / "calm", {}, waited);
    const GameRun quick = PlayGame(dir / "quick", {}, hurried);
    ASSERT_EQ(calm.status, 0);
    ASSERT_EQ(quick.status, 0);
    const auto clear = quick.Named("SkyBecomeClear");
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_NEAR(clear[0]["t"].get<double>(), 1.3, 0.05) << "the tap's frame";
    EXPECT_LT(clear[0]["t"].get<double>(), calm.Named("SkyBecomeClear").at(0)["t"].get<double>());
    const auto turns = quick.Named("RotateStartEvent");
    ASSERT_EQ(turns.size(), 1u) << "the tap that sent the clouds away turned nothing";
    EXPECT_GT(turns[0]["t"].get<double>(), clear[0]["t"].get<double>());
    const std::size_t calmFrom = calm.Find("BoardLoadingFinishedEvent");
    const std::size_t quickFrom = quick.Find("BoardLoadingFinishedEvent");
    EXPECT_EQ(EventNames(quick, quickFrom, quick.Find("WinGameEvent")),
              EventNames(calm, calmFrom, calm.Find("WinGameEvent")));
}

// A hint shows the next piece to turn and costs the third star, in the win and in the save;
// undo gives turns back and costs nothing.
TEST(Teaching, AWinWithAHintEarnsTwoStarsAtMostAndUndoIsFree) {
    const struct {
        const char* name;
        Json beforeTurns;
        int stars;
    } cases[] = {
        {"with a hint", Json::array({{{"key", "h"}}, {{"wait", 0.5}}}), 2},
        {"with an undo",
         Json::array({{{"tap", {{"cell", 1}}}}, {{"wait", 0.5}}, {{"key", "u"}}, {{"wait", 0.5}}}),
         3},
        {"on its own", Json::array(), 3},
    };
    const fs::path dir = testing_support::TempFolder("hint-stars");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json steps = Json::array({{{"waitFor", "SkyBecomeClear"}, {"timeout", 30}}});
        for (const Json& step : c.beforeTurns)
            steps.push_back(step);
        for (const int cell : {1, 3}) {
            steps.push_back({{"tap", {{"cell", cell}}}});
            steps.push_back({{"wait", 0.5}});
        }
        steps.push_back({{"waitFor", "WinGameEvent"}, {"timeout", 20}});
        const GameRun run = PlayGame(dir / std::to_string(n++), {"--level", "0:1"}, steps);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.Named("HintShown").size(), c.stars == 2 ? 1u : 0u);
        const auto wins = run.Named("WinGameEvent");
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0]["stars"], c.stars);
        const auto saves = run.Named("SaveWritten");
        ASSERT_EQ(saves.size(), 1u);
        const Json saved = Json::parse(saves[0]["chapters"].get<std::string>());
        EXPECT_EQ(saved["Items"][0]["LevelsState"][1], c.stars) << saved;
    }
}

// The first two water-limited levels a player meets, played at three seconds a turn: both are
// won, neither loses its water.
TEST(Teaching, TheFirstTwoWaterLevelsAreWonAtThreeSecondsATurn) {
    const fs::path dir = testing_support::TempFolder("newcomer-water");
    int played = 0;
    for (int chapter = 0; chapter < 12 && played < 2; ++chapter)
        for (int level = 0; level < 12 && played < 2; ++level) {
            const auto asset = ShippedLevel(chapter, level);
            ASSERT_TRUE(asset);
            if (asset->Features.GameMode != GameModesEnum::LimitedWater)
                continue;
            SCOPED_TRACE(LevelAsset::ResourceName(chapter, level));
            ++played;
            Json steps = Json::array();
            PlayAtNewcomersPace(steps, *asset);
            const std::string at = std::to_string(chapter) + ":" + std::to_string(level);
            const GameRun run = PlayGame(dir / at, {"--level", at}, steps);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.Named("WinGameEvent").size(), 1u);
            EXPECT_TRUE(run.Named("GameOverEvent").empty());
        }
    EXPECT_EQ(played, 2);
}

}  // namespace
}  // namespace aqueduct
