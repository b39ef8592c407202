// Tests of switching between the menu and a level, and of a missing level.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/LevelAsset.h"
#include "game/flow/CameraMan.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/menu/QuitConfirm.h"
#include "game/progress/SaveManager.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// Remembers every resource path the game asks for; the scenery of level 1_4 exists.
struct LookUps {
    std::set<std::string> paths;

    FlowWorld::BeforeContent Recorder() {
        return [this](engine::World& world) {
            world.resources().AddProvider<LevelAsset>([this](std::string_view path) {
                paths.emplace(path);
                return std::shared_ptr<LevelAsset>();
            });
            world.resources().AddProvider<engine::Template>(
                [this](std::string_view path) -> std::shared_ptr<engine::Template> {
                    paths.emplace(path);
                    if (path != "Levels_environments/level_1_4")
                        return nullptr;
                    return std::make_shared<engine::Template>("level_1_4", [](auto&) {});
                });
        };
    }
};

// A game that has made its first start and now opens on the menu.
class LevelSwitch : public testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            FlowWorld::FreshDataDir(testing::UnitTest::GetInstance()->current_test_info()->name());
        {
            FlowWorld first(dir_);
            ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
        }
        game_ = std::make_unique<FlowWorld>(dir_, lookUps_.Recorder());
        ASSERT_TRUE(game_->SettleInMenu());
    }

    std::string ActiveScene() { return game_->world().scenes().GetActiveScene()->name(); }
    SceneController& Controller() { return *SceneController::Instance; }
    LevelLoader& Loader() { return *LevelLoader::Instance; }

    std::filesystem::path dir_;
    LookUps lookUps_;
    std::unique_ptr<FlowWorld> game_;
};

TEST_F(LevelSwitch, StartingALevelRecordsItWaitsThenSwitchesScenesOnceAndLooksUpItsDataAndScenery) {
    const std::size_t from = game_->LineCount();
    Loader().StartLevel(nullptr, 1, 4);
    EXPECT_EQ(Loader().LevelNumber(), 4);
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
    // Nothing fades before the delay is over.
    game_->RunFor(Loader().delayBeforeLoad - 2 * FlowWorld::kDt);
    EXPECT_FALSE(Controller().isFading);
    ASSERT_TRUE(game_->RunUntilEvent("LevelSceneLoadedEvent", {}, 20.0, from));
    ASSERT_TRUE(game_->RunUntil([&] { return game_->skyClearCount() > 0; }));

    EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "LevelScene"}}, from), 1u);
    EXPECT_EQ(ActiveScene(), "LevelScene");
    EXPECT_TRUE(lookUps_.paths.count("Level_1_4"));
    EXPECT_TRUE(lookUps_.paths.count("Levels_environments/level_1_4"));
    ASSERT_TRUE(Loader().environment());
    EXPECT_EQ(Loader().environment()->name(), "level_1_4");
    EXPECT_EQ(Loader().Level()->Cols, 2);
    // The switch's steps in order.
    const std::size_t unload = game_->Find("BeforeSceneUnload", {{"scene", "Menu"}}, from);
    const std::size_t loaded = game_->Find("SceneLoaded", {{"scene", "LevelScene"}}, from);
    const std::size_t after = game_->Find("AfterSceneLoad", {{"scene", "LevelScene"}}, from);
    const std::size_t announced = game_->Find("LevelSceneLoadedEvent", {}, from);
    EXPECT_LT(unload, loaded);
    EXPECT_LT(loaded, after);
    EXPECT_LT(after, announced);
    EXPECT_LT(announced, game_->LineCount());
    // The camera came in onto the board.
    EXPECT_NEAR(SceneController::Instance->cameraMan->mainCamera->orthographicSize,
                CameraMan::kLevelSize, 1e-4);
}

TEST_F(LevelSwitch, ALargeBoardIsViewedFromFartherBack) {
    const std::size_t from = game_->LineCount();
    Loader().StartLevel(nullptr, 11, 5);
    ASSERT_TRUE(game_->RunUntilEvent("LevelSceneLoadedEvent", {}, 20.0, from));
    ASSERT_TRUE(game_->RunUntil([&] { return game_->skyClearCount() > 0; }));
    ASSERT_EQ(Loader().Level()->Rows, 9);
    const CameraMan& director = *SceneController::Instance->cameraMan;
    EXPECT_GT(director.LevelViewSize(), CameraMan::kLevelSize);
    EXPECT_NEAR(director.mainCamera->orthographicSize, director.LevelViewSize(), 1e-4);
}

TEST_F(LevelSwitch, TheLevelScreensBackButtonReturnsToTheMenu) {
    Loader().StartLevel(nullptr, 1, 4);
    ASSERT_TRUE(game_->RunUntilEvent("LevelSceneLoadedEvent"));
    ASSERT_TRUE(game_->RunUntil([&] { return !Controller().isFading; }));
    const std::size_t from = game_->LineCount();
    engine::GameObject* button = game_->world().Find("BackToMenuButton");
    ASSERT_NE(button, nullptr);
    const glm::vec2 at = button->GetComponent<engine::ScreenRect>()->ScreenRectangle().Center();
    game_->world().input().PointerDown(0, at);
    game_->Step();
    game_->world().input().PointerUp(0, at);
    game_->Step();
    ASSERT_TRUE(game_->RunUntilEvent("MenuLoadedEvent", {}, 20.0, from));
    EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "Menu"}}, from), 1u);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(game_->world().scenes().GetSceneByName("LevelScene"), nullptr);
    game_->RunFor(2.0);
    EXPECT_NEAR(SceneController::Instance->cameraMan->mainCamera->orthographicSize,
                CameraMan::kMenuSize, 1e-4);
}

TEST_F(LevelSwitch, AMissingLevelIsReportedAndTheGameComesBackToTheMenu) {
    engine::LogCapture log;
    const std::size_t from = game_->LineCount();
    Loader().StartLevel(nullptr, 1, 20);
    ASSERT_TRUE(game_->RunUntilEvent("MenuLoadedEvent", {}, 20.0, from));
    EXPECT_TRUE(log.Contains("Level_1_20", true));
    EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "LevelScene"}}, from), 0u);
    EXPECT_EQ(ActiveScene(), "Menu");
    // The clouds gathered for the level are sent away again.
    const int clearBefore = game_->skyClearCount();
    ASSERT_TRUE(game_->RunUntil([&] { return game_->skyClearCount() > clearBefore; }));
    ASSERT_TRUE(game_->RunUntil([&] { return !Controller().isFading; }));
    EXPECT_EQ(Controller().FaderCanvasGroup->alpha, 0.0f);
}

// The back key in the level leaves it as the dialog's continue does: back to the menu. It is
// refused until the switch into the level has ended with its fade-in. In the level the game
// says the key is its own (a browser then keeps its back for the game); in the menu it is not.
TEST_F(LevelSwitch, TheBackKeyInTheLevelGoesBackToTheMenuWithoutQuitting) {
    Loader().StartLevel(nullptr, 1, 4);
    ASSERT_TRUE(game_->RunUntilEvent("LevelSceneLoadedEvent"));
    ASSERT_TRUE(game_->RunUntilFaded());
    EXPECT_TRUE(game_->world().app().gameTakesBackKey);
    const std::size_t from = game_->LineCount();
    game_->world().input().KeyUp(engine::Key::Escape);
    ASSERT_TRUE(game_->RunUntilEvent("SceneLoaded", {{"scene", "Menu"}}, 10.0, from));
    game_->Step();
    EXPECT_FALSE(game_->world().app().QuitRequested());
    EXPECT_FALSE(game_->world().app().gameTakesBackKey);
    EXPECT_EQ(game_->Count("BeforeSceneUnload", {{"scene", "LevelScene"}}, from), 1u);
}

// The back key in the menu asks first: the back key again or "No" stays in the game, "Yes" or
// Enter quits. An open settings panel is closed by the back key before anything is asked.
TEST_F(LevelSwitch, TheBackKeyInTheMenuAsksBeforeItQuits) {
    engine::World& world = game_->world();
    EXPECT_FALSE(world.app().gameTakesBackKey) << "the browser's back leaves the page here";
    const auto press = [&](engine::Key key) {
        world.input().KeyUp(key);
        game_->Step();
    };
    const auto asking = [] { return QuitConfirm::Instance && QuitConfirm::Instance->asking(); };
    press(engine::Key::Escape);
    EXPECT_TRUE(asking());
    press(engine::Key::Escape);
    EXPECT_FALSE(asking());
    press(engine::Key::Escape);
    ASSERT_TRUE(game_->TapScreenObject("QuitNoButton"));
    EXPECT_FALSE(asking());

    ASSERT_TRUE(game_->TapScreenObject("SettingsButton"));
    ASSERT_TRUE(world.Find("SettingsPanel"));
    press(engine::Key::Escape);
    EXPECT_FALSE(world.Find("SettingsPanel"));
    EXPECT_FALSE(asking());
    EXPECT_FALSE(world.app().QuitRequested());

    press(engine::Key::Escape);
    press(engine::Key::Enter);
    EXPECT_TRUE(world.app().QuitRequested());
}

// Where the game cannot quit (a page), the back key in the menu closes an open panel and does
// nothing more: nothing is asked, and Enter after it quits nothing.
TEST_F(LevelSwitch, WhereTheGameCannotQuitTheBackKeyInTheMenuOnlyClosesPanels) {
    engine::World& world = game_->world();
    world.app().canQuit = false;
    const auto press = [&](engine::Key key) {
        world.input().KeyUp(key);
        game_->Step();
    };
    ASSERT_TRUE(game_->TapScreenObject("SettingsButton"));
    ASSERT_TRUE(world.Find("SettingsPanel"));
    press(engine::Key::Escape);
    EXPECT_FALSE(world.Find("SettingsPanel"));
    const std::size_t from = game_->LineCount();
    press(engine::Key::Escape);
    press(engine::Key::Enter);
    EXPECT_FALSE(QuitConfirm::Instance && QuitConfirm::Instance->asking());
    EXPECT_EQ(game_->Count("QuitAsked", {}, from), 0u);
    EXPECT_FALSE(world.app().QuitRequested());
}

// Two requests in the same frame load the scene once, whether the fader still has to cover
// the screen or already does.
TEST_F(LevelSwitch, TwoRequestsInTheSameFrameLoadTheSceneOnce) {
    for (const float faderAlpha : {0.0f, 1.0f}) {
        SCOPED_TRACE(faderAlpha);
        const std::size_t from = game_->LineCount();
        Controller().FaderCanvasGroup->alpha = faderAlpha;
        Controller().FadeAndLoadScene("Menu");
        Controller().FadeAndLoadScene("Menu");
        ASSERT_TRUE(game_->RunUntilEvent("AfterSceneLoad", {}, 20.0, from));
        game_->RunFor(3.0);
        EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "Menu"}}, from), 1u);
        EXPECT_EQ(game_->Count("BeforeSceneUnload", {}, from), 1u);
        EXPECT_EQ(game_->Count("AfterSceneLoad", {}, from), 1u);
        EXPECT_EQ(ActiveScene(), "Menu");
    }
}

TEST_F(LevelSwitch, AStartDuringAFadeIsDroppedButTheLevelIsRecorded) {
    const std::size_t from = game_->LineCount();
    Controller().FadeAndLoadScene("Menu");
    Loader().StartLevel(nullptr, 1, 4);
    game_->RunFor(6.0);
    EXPECT_EQ(Loader().LevelNumber(), 4);
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
    EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "LevelScene"}}, from), 0u);
    EXPECT_EQ(game_->Count("SceneLoaded", {{"scene", "Menu"}}, from), 1u);
}

}  // namespace
}  // namespace aqueduct
