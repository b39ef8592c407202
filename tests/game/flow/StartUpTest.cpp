#include <fstream>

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
    engine::Preferences stored;
    stored.Open(dir);
    return stored.GetInt(key, -100);
}

TEST(StartUp, FirstLaunchPlaysTheFirstLevelBehindTheCloudsThenTheSecondOpensTheMenu) {
    const auto dir = FlowWorld::FreshDataDir("first-launch");
    {
        FlowWorld game(dir);
        bool firstStartHeldUntilLoaded = false;
        ASSERT_TRUE(game.RunUntil([&] {
            if (game.world().scenes().GetSceneByName("LevelScene")) {
                firstStartHeldUntilLoaded = game.world().prefs().GetInt("First Start", 1) == 1;
                return true;
            }
            return false;
        }));
        EXPECT_TRUE(firstStartHeldUntilLoaded);
        ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
        game.RunFor(3.0);
        EXPECT_EQ(game.skyClearCount(), 1);
        EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 1u);
        EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "Menu"}}), 0u);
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
    ASSERT_TRUE(game.RunUntil([] { return SceneController::Instance.get() != nullptr; }));
    // The first-start task sends the clouds away 0.1 s after the level scene has arrived.
    ASSERT_TRUE(game.RunUntil([&] {
        auto* clouds = SceneController::Instance->cameraMan->clouds.get();
        return clouds && clouds->waitForClearSky.Running();
    }));
    const double sentAway = game.world().clock().time;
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
    std::filesystem::create_directories(content / "Resources");
    std::ofstream(content / "Resources" / "Level_0_0.json") << R"({"Cols": 3})";
    engine::LogCapture log;
    FlowWorld game(dir / "data", {}, content);
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }));
    EXPECT_TRUE(log.Contains("Level_0_0 has no level data", true));
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "Menu"}}), 1u);
    EXPECT_EQ(game.Count("SceneLoaded", {{"scene", "LevelScene"}}), 0u);
    game.RunFor(1.0);
    EXPECT_EQ(game.world().prefs().GetInt("First Start", 1), 0);
}

}  // namespace
}  // namespace aqueduct
