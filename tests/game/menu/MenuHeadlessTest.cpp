// Headless runs of the menu: the stored chapter, next, locked and open levels.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/menu/BackgroundGradient.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// The real game started on a data folder with saved progress (chapter 0 done, chapter 1 up to
// level 4) and chapter 1 as the current chapter.
class MenuHeadless : public testing::Test {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("menu");
    std::unique_ptr<FlowWorld> game;

    void SetUp() override {
        Saves saves;
        saves.ChaptersData =
            std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        game = std::make_unique<FlowWorld>(dir, [](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.prefs().SetInt(SaveManager::CHAPTER_KEY, 1);
        });
        ASSERT_TRUE(game->SettleInMenu());
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    // Presses and releases a finger on the object's collider, through the camera's ray.
    void Tap(const std::string& name, int framesHeld = 2) {
        engine::World& world = game->world();
        engine::GameObject* object = world.Find(name);
        ASSERT_TRUE(object) << name;
        auto* collider = object->GetComponent<engine::Collider>();
        ASSERT_TRUE(collider && engine::Camera::main());
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(collider->WorldCenter());
        world.input().PointerDown(0, {p.x, p.y});
        game->Step(framesHeld);
        world.input().PointerUp(0, {p.x, p.y});
        game->Step();
    }
    ChapterSelector& Selector() { return *game->world().FindComponent<ChapterSelector>(); }
};

// Every frame of the menu's arrival, from the backdrop's first, shows the stored chapter's
// palette: no blend from chapter 0's colours.
TEST(MenuBackdrop, ShowsTheStoredChaptersPaletteFromItsFirstFrame) {
    const auto dir = FlowWorld::FreshDataDir("menu-backdrop");
    Saves saves;
    saves.ChaptersData =
        std::vector<LevelsData>{{std::vector<std::int32_t>(12, 3), ""}, {{3, 2, 1, 0, -1}, ""}};
    ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
    FlowWorld game(dir, [](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        world.prefs().SetInt(SaveManager::CHAPTER_KEY, 1);
    });
    int framesSeen = 0;
    int firstOtherColour = -1;  // the first frame of the backdrop that shows another colour
    ASSERT_TRUE(game.RunUntil([&] {
        auto* backdrop = game.world().FindComponent<BackgroundGradient>();
        if (!backdrop || !backdrop->material)
            return false;
        EXPECT_NE(backdrop->colors.at(0).colorTop, backdrop->colors.at(1).colorTop);
        if (firstOtherColour < 0 && backdrop->material->GetColor(BackgroundGradient::kColorTop) !=
                                        backdrop->colors.at(1).colorTop)
            firstOtherColour = framesSeen;
        return ++framesSeen == 90;
    }));
    EXPECT_EQ(firstOtherColour, -1);
    std::filesystem::remove_all(dir);
}

TEST_F(MenuHeadless, OpensOnTheStoredChapterAndMovesOnWithNext) {
    EXPECT_EQ(Selector().GetActiveChapter(), 1);
    EXPECT_FLOAT_EQ(Selector().scrollable->localPosition.x, -Selector().stickingDist);
    const std::size_t before = game->LineCount();
    Tap("NextChapterButton");
    EXPECT_LT(game->Find("ChapterSelectEvent", {{"chapter", 2}}, before), game->LineCount());
    game->RunFor(1.0);
    EXPECT_FLOAT_EQ(Selector().scrollable->localPosition.x, -2 * Selector().stickingDist);
}

TEST_F(MenuHeadless, ALockedLevelDoesNothingAndAnOpenOneStartsOnce) {
    const std::size_t before = game->LineCount();
    Tap("LevelButton_1_5");
    game->RunFor(2.0);
    EXPECT_EQ(game->Count("BeforeSceneUnload", {}, before), 0u);

    auto* open = game->world().Find("LevelButton_1_4")->GetComponent<MenuLevelButton>();
    EXPECT_EQ(open->buttonState, LevelStateEnum::Open);
    Tap("LevelButton_1_4", 1);
    EXPECT_FALSE(open->clickable);
    EXPECT_FALSE(open->pulse.Running());
    Tap("LevelButton_1_4", 1);  // a second quick tap is not taken
    ASSERT_TRUE(game->RunUntilEvent("SceneLoaded", {{"scene", "LevelScene"}}, 20.0, before));
    game->RunFor(1.0);
    EXPECT_EQ(game->Count("BeforeSceneUnload", {{"scene", "Menu"}}, before), 1u);
    EXPECT_EQ(game->Count("SceneLoaded", {{"scene", "LevelScene"}}, before), 1u);
}

}  // namespace
}  // namespace aqueduct
