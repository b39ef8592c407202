// Headless runs of turn- and water-limited levels, read from the event lines.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "frontends/headless/HeadlessRunner.h"
#include "game/board/BoardManager.h"
#include "support/FlowWorld.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

// One scripted headless run of the game, as the command line starts it with --content, on a
// first start (which plays Level_0_0).
std::string RunScripted(const std::string& name, const nlohmann::json& level, const char* script) {
    // The test name separates the runs inside one process and the process id separates processes
    // running side by side, so no run reads or deletes another's level file.
    const auto content = std::filesystem::temp_directory_path() /
                         ("aq-rules-headless-" + name + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "Resources");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the content directory is registered or read.
    std::ofstream(content / "Resources" / "Level_0_0.json") << level.dump();
    const auto data = FlowWorld::FreshDataDir("rules-headless-" + name);
    engine::World world;
    world.app().persistentDataPath = data;
    world.prefs().Open(data);
    ContentRegistry::Register(world, content);
    world.scenes().LoadSceneAsync("MainScene");
    HeadlessOptions options;
    std::string error;
    // A script that fails to parse leaves a false value here and its reason in error. The check
    // below is an EXPECT because gtest's ASSERT macros return nothing and so cannot be used in a
    // function that returns a string.
    options.script = Script::Parse(nlohmann::json::parse(script), error);
    EXPECT_TRUE(options.script) << error;
    options.printEvents = true;
    options.cells = BoardManager::CellColliderObject;
    std::ostringstream out, err;
    // Exit code 0 is expected even when the level is lost, as the water run ends that way. The
    // event lines go to out, and err is used as the failure message.
    EXPECT_EQ(HeadlessRunner::Run(world, options, out, err), 0) << err.str();
    std::filesystem::remove_all(content);
    return out.str();
}

TEST(HeadlessLevel, ATurnLimitedLevelSolvedByTapsPrintsTheWinWithItsStars) {
    // Cells 1 and 3 start off their solution and take one tap each. Two of the 12 turns are spent,
    // which leaves the 10 expected below, well above the half that three stars need.
    const std::string events =
        RunScripted("steps", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0),
                    R"([{"waitFor": "SkyBecomeClear", "timeout": 30}, {"tap": {"cell": 1}},
                        {"wait": 0.3}, {"tap": {"cell": 3}},
                        {"waitFor": "WinGameEvent", "timeout": 10}])");
    // The search is on raw printed text, so it depends on the field order event, max, count as
    // well as on the values.
    EXPECT_NE(events.find(R"("event":"StepTickEvent","max":12,"count":10)"), std::string::npos);
    EXPECT_NE(events.find(R"("event":"WinGameEvent","mode":"LimitedSteps","stars":3)"),
              std::string::npos)
        << events;
}

TEST(HeadlessLevel, AWaterLimitedLevelLeftPouringPrintsItsTicksAndTheLoss) {
    // No tap is scripted: the water runs out by itself, and the script only waits for the end of
    // the game.
    const std::string events =
        RunScripted("water", LevelRun::Row({0, 90, 90}, "LimitedWater", 0, 4),
                    R"([{"waitFor": "GameOverEvent", "timeout": 30}])");
    // An allowance of 4 gives ticks with 3, 2, 1 and 0 left. Each search starts at the beginning
    // of the output, so presence is checked but not order. The closing brace ends the number, so a
    // longer one with the same first digit cannot match.
    for (int left = 3; left >= 0; --left)
        EXPECT_NE(events.find(R"("event":"WaterTickEvent","max":4,"count":)" +
                              std::to_string(left) + "}"),
                  std::string::npos)
            << left;
    // The script waited for GameOverEvent, so the loss is checked here as a separate event.
    EXPECT_NE(events.find(R"("event":"GameLooseEvent")"), std::string::npos);
}

}  // namespace
}  // namespace aqueduct::testing_rules
