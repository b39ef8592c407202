// Tests of the start-up: the first launch's first level behind the clouds, then the menu.

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// What the preferences file on disk holds, read as a fresh launch would.
std::int32_t StoredPref(const std::filesystem::path& dir, const char* key) {
    // The file is opened anew from disk, so the result shows what was really stored and not what a
    // running game holds in memory. A missing key gives -100, a value no test here expects, so it
    // cannot pass for a stored 0 or 1.
    engine::Preferences stored;
    stored.Open(dir);
    return stored.GetInt(key, -100);
}

// Both launches share one data directory, and each game lives in its own block so that it is
// destroyed before the stored preferences are read or the next launch opens them.
TEST(StartUp, FirstLaunchPlaysTheFirstLevelBehindTheCloudsThenTheSecondOpensTheMenu) {
    const auto dir = FlowWorld::FreshDataDir("first-launch");
    {
        FlowWorld game(dir);
        bool firstStartHeldUntilLoaded = false;
        ASSERT_TRUE(game.RunUntil([&] {
            // The flag is sampled in the first check that finds the level scene. Reading it after
            // the wait could miss a value cleared too early or see one cleared since. An unset
            // preference counts as 1, a first start still pending.
            if (game.world().scenes().GetSceneByName("LevelScene")) {
                firstStartHeldUntilLoaded = game.world().prefs().GetInt("First Start", 1) == 1;
                return true;
            }
            return false;
        }));
        EXPECT_TRUE(firstStartHeldUntilLoaded);
        ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
        // Three more seconds give a second clearing or a stray scene load time to show up in the
        // counts below.
        game.RunFor(3.0);
        EXPECT_EQ(game.skyClearCount(), 1);
        EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 1u);
        EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "Menu"}}), 0u);
        // Scene switches log AfterSceneLoad; the scene brought in at start-up must arrive without
        // it.
        EXPECT_EQ(game.Count("AfterSceneLoad"), 0u);
        EXPECT_EQ(game.world().scenes().GetActiveScene()->name(), "LevelScene");
    }
    EXPECT_EQ(StoredPref(dir, "First Start"), 0);
    EXPECT_EQ(StoredPref(dir, "Session count"), 1);
    {
        FlowWorld game(dir);
        ASSERT_TRUE(game.SettleInMenu());
        game.RunFor(2.0);
        EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 0u);
        EXPECT_EQ(game.Count("AfterSceneLoad"), 0u);
        EXPECT_EQ(game.world().scenes().GetActiveScene()->name(), "Menu");
    }
    EXPECT_EQ(StoredPref(dir, "Session count"), 2);
    EXPECT_EQ(StoredPref(dir, "First Start"), 0);
}

TEST(StartUp, TheLaunchCountStopsAtItsLargestValue) {
    const auto dir = FlowWorld::FreshDataDir("many-launches");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it. The count is the largest 32-bit signed value, where one more launch would
    // overflow, and First Start 0 sends the game to the menu that SettleInMenu waits for.
    std::ofstream(dir / "prefs.json") << R"({"First Start": 0, "Session count": 2147483647})";
    {
        FlowWorld game(dir);
        ASSERT_TRUE(game.SettleInMenu());
    }
    EXPECT_EQ(StoredPref(dir, "Session count"), 2147483647);
}

// A level scene that was open when the game started brings its game manager before the level
// loader's first frame: the loader then registers nothing with the scene controller.
TEST(StartUp, WithTheLevelSceneAlreadyOpenTheLevelLoaderStaysOutOfTheSceneSwitches) {
    struct Case {
        const char* name;
        bool levelSceneOpen;
    };
    for (const Case c : {Case{"main scene alone", false}, Case{"level scene open", true}}) {
        SCOPED_TRACE(c.name);
        const auto dir = FlowWorld::FreshDataDir("level-open");
        FlowWorld game(dir);
        // The scene has to be loaded before the first Step, so that it is already there in the
        // level loader's first frame.
        if (c.levelSceneOpen)
            game.world().scenes().LoadSceneNow("LevelScene");
        game.Step(3);
        ASSERT_TRUE(SceneController::Instance && LevelLoader::Instance);
        EXPECT_EQ(SceneController::Instance->SceneLoadingInProgressEvent.HasHandler(),
                  !c.levelSceneOpen);
        EXPECT_EQ(static_cast<bool>(LevelLoader::Instance->cameraMan()), !c.levelSceneOpen);
    }
}

TEST(StartUp, TheCloudsOfTheFirstStartClearInAboutTwoSecondsAfterTheyAreSentAway) {
    FlowWorld game(FlowWorld::FreshDataDir("first-clouds"));
    // The next wait dereferences the controller in its condition, so the controller must exist
    // first.
    ASSERT_TRUE(game.RunUntil([] { return SceneController::Instance.get() != nullptr; }));
    // The first-start task sends the clouds away 0.1 s after the level scene has arrived.
    ASSERT_TRUE(game.RunUntil([&] {
        auto* clouds = SceneController::Instance->cameraMan->clouds.get();
        return clouds && clouds->waitForClearSky.Running();
    }));
    // Game time, not wall time, so the measured span does not depend on the speed of the machine.
    const double sentAway = game.world().clock().time;
    // With no more particles than the threshold the sky would clear at once, and the duration
    // below would measure nothing.
    EXPECT_GT(SceneController::Instance->cameraMan->clouds->ps->particleCount(),
              CloudsParticles::kClearSkyParticles);
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
    const double clearing = game.world().clock().time - sentAway;
    EXPECT_GE(clearing, 1.5);
    EXPECT_LE(clearing, 2.5);
}

TEST(StartUp, AFirstStartWhoseLevelDataIsUnusableOpensTheMenuInstead) {
    const auto dir = FlowWorld::FreshDataDir("first-broken-level");
    const auto content = dir / "content";
    // An output stream creates no directories, so without this the level file would silently not
    // be written.
    std::filesystem::create_directories(content / "Resources");
    std::ofstream(content / "Resources" / "Level_0_0.json") << R"({"Cols": 3})";
    // Declared before the game, so it catches messages from the very start and outlives the game.
    engine::LogCapture log;
    FlowWorld game(dir / "data", {}, content);
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
    EXPECT_TRUE(log.Contains("Level_0_0 has no level data", true));
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "Menu"}}), 1u);
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 0u);
    game.RunFor(1.0);
    // The first start counts as used up although its level never opened. The fallback of 1 makes a
    // missing key fail here.
    EXPECT_EQ(game.world().prefs().GetInt("First Start", 1), 0);
}

// A 3 x 1 board from source to exit, and what makes it one the game cannot play.
nlohmann::json ThreeInARow() {
    // The entry at index i stands at x = i - 1: the source at -1 and the exit at 3 lie just
    // outside the three columns 0 to 2. The cases below pick their entries by these indices.
    const auto cell = [](int x, const char* link) {
        return nlohmann::json{{"Position", {x, 0, 0}},
                              {"Rotation", {0, 90, 0}},
                              {"ShapeType", "Straight"},
                              {"LinkType", link}};
    };
    return {{"Cols", 3},
            {"Rows", 1},
            {"LevelGrid",
             {cell(-1, "In"), cell(0, "Regular"), cell(1, "Regular"), cell(2, "Regular"),
              cell(3, "Out")}}};
}

// Each case damages the sound board in one way, and logged is the part of the message that must
// name that damage.
struct UnplayableCase {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* logged;
};

class UnplayableLevel : public testing::TestWithParam<UnplayableCase> {};

// Levels that cannot be built into a board and played safely are refused by the game: it names
// the problem and goes to the menu instead of a board that can never be won.
TEST_P(UnplayableLevel, IsRefusedWithAMessageAndTheMenuOpens) {
    // The case name keeps the directories apart and is also the test's name suffix, so it must be
    // unique and free of spaces and punctuation.
    const auto dir = FlowWorld::FreshDataDir(std::string("unplayable-") + GetParam().name);
    const auto content = dir / "content";
    std::filesystem::create_directories(content / "Resources");
    nlohmann::json level = ThreeInARow();
    GetParam().spoil(level);
    std::ofstream(content / "Resources" / "Level_0_0.json") << level.dump();
    engine::LogCapture log;
    FlowWorld game(dir / "data", {}, content);
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
    EXPECT_TRUE(log.Contains(GetParam().logged, true));
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "Menu"}}), 1u);
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 0u);
}

// Two kinds of refusal are covered: a value outside its range is reported with its key in the
// file, while values that are each in range but make no playable board are reported as "cannot be
// played". So 17 columns fail the range 0 to 16, whereas 0 columns pass it and fail as a board.
INSTANTIATE_TEST_SUITE_P(
    Levels, UnplayableLevel,
    testing::Values(
        UnplayableCase{"NoExit", [](nlohmann::json& l) { l["LevelGrid"].erase(4); },
                       "Level_0_0 cannot be played (the level must hold an exit"},
        UnplayableCase{"ZeroColumns", [](nlohmann::json& l) { l["Cols"] = 0; },
                       "Level_0_0 cannot be played (the board needs at least one column"},
        UnplayableCase{"DuplicateCell",
                       [](nlohmann::json& l) {
                           // Index 2 normally stands at x = 1; moved to 0, it shares the cell of
                           // index 1.
                           l["LevelGrid"][2]["Position"] = {0, 0, 0};
                       },
                       "Level_0_0 cannot be played (LevelGrid[2]: a second piece in the cell"},
        UnplayableCase{"TooWide", [](nlohmann::json& l) { l["Cols"] = 17; },
                       "Level_0_0.json: Cols: must lie in 0 .. 16"},
        UnplayableCase{
            "TurnLimitThatWraps",
            [](nlohmann::json& l) {
                // The smallest 32-bit integer, from which counting down one step would wrap. It is
                // written as a difference because 2147483648 does not fit an int.
                l["LevelFeatures"] = {{"GameMode", "LimitedSteps"}, {"StepsNum", -2147483647 - 1}};
            },
            "Level_0_0.json: LevelFeatures.StepsNum: must lie in 1 .. 2147483647"},
        UnplayableCase{"AngleNoTurnChanges",
                       [](nlohmann::json& l) {
                           // Neighbouring floats near 1e38 lie about 1e31 apart, so adding a 90
                           // degree turn leaves the angle unchanged.
                           l["LevelGrid"][1]["Rotation"] = {0, 1e38, 0};
                       },
                       "Level_0_0.json: LevelGrid[1].Rotation: each angle must lie in"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
