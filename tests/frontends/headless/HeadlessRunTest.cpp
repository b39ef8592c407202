// The headless program's exit on the menu's back key.

#include <sstream>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "frontends/headless/HeadlessRunner.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// One headless run of the game as the command line starts it; returns the exit status.
int RunGame(const std::filesystem::path& dir, const char* script, std::string& out) {
    engine::World world;
    world.app().persistentDataPath = dir;
    world.prefs().Open(dir);
    ContentRegistry::Register(world, std::nullopt);
    world.scenes().LoadSceneAsync("MainScene");
    HeadlessOptions options;
    std::string error;
    options.script = Script::Parse(nlohmann::json::parse(script), error);
    EXPECT_TRUE(options.script) << error;
    options.printEvents = true;
    std::ostringstream events, errors;
    const int status = HeadlessRunner::Run(world, options, events, errors);
    out = events.str();
    EXPECT_EQ(errors.str(), "");
    return status;
}

TEST(HeadlessRun, TheBackKeyInTheMenuEndsTheProgramWithStatusZeroOnceConfirmed) {
    const auto dir = FlowWorld::FreshDataDir("back-key-quits");
    std::string events;
    // The first launch plays the first level; the second opens the menu.
    ASSERT_EQ(
        RunGame(dir,
                R"([{"waitFor": "SceneLoaded", "with": {"scene": "LevelScene"}}, {"wait": 1}])",
                events),
        0);
    const char* quit = R"([{"waitFor": "SceneLoaded", "with": {"scene": "Menu"}}, {"wait": 2},
                           {"key": "escape"}, {"waitFor": "QuitAsked"},
                           {"tap": {"object": "QuitYesButton"}},
                           {"wait": 30}, {"waitFor": "NeverRaised"}])";
    EXPECT_EQ(RunGame(dir, quit, events), 0);
    EXPECT_NE(events.find(R"("event":"SceneLoaded","scene":"Menu")"), std::string::npos);
}

// A tap on a screen point counts from the top left corner, as a screenshot does: 70 pixels in
// from the top left is the level's back button, which leaves for the menu.
TEST(HeadlessRun, ATapOnAScreenPointCountsFromTheTopLeftCorner) {
    const auto dir = FlowWorld::FreshDataDir("tap-screen-origin");
    std::string events;
    const char* script = R"([{"waitFor": "SkyBecomeClear", "timeout": 30}, {"wait": 1.5},
                             {"tap": {"screen": [70, 70]}},
                             {"waitFor": "MenuLoadedEvent", "timeout": 10}])";
    EXPECT_EQ(RunGame(dir, script, events), 0);
}

}  // namespace
}  // namespace aqueduct
