// Tests of the level view: every shipped board framed whole on every window shape.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/BoardBounds.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelAsset.h"
#include "game/board/Tags.h"
#include "game/flow/CameraMan.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/menu/MenuLayout.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

using Rect = engine::ScreenRect::Rect;

struct WindowShape {
    int width, height;
};

std::string NameOf(const WindowShape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

// Where a box shows on screen through the camera.
Rect OnScreen(const engine::Camera& camera, const BoardBounds::Box& box) {
    Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 p = glm::vec2(camera.WorldToScreenPoint(box.Corner(i)));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

// The screen buttons of the level scene as they stand now.
std::vector<Rect> LevelButtons(engine::World& world) {
    std::vector<Rect> rects;
    for (engine::GameObject* object : world.AllObjects())
        if (object->activeInHierarchy() && object->GetComponent<engine::ScreenButton>())
            if (const auto* rect = object->GetComponent<engine::ScreenRect>())
                rects.push_back(rect->ScreenRectangle());
    return rects;
}

class LevelView : public testing::TestWithParam<WindowShape> {};

// The real game on a window of the shape, its first level playing; then, level by level, the
// camera director is told the level scene has arrived, as the scene switch tells it, and once
// its flight has ended the board, the source and the exit are seen through the real camera.
TEST_P(LevelView, ShowsEveryShippedBoardWithItsSourceAndExitWholeAndClearOfTheButtons) {
    const WindowShape shape = GetParam();
    FlowWorld game(FlowWorld::FreshDataDir("level-view-" + NameOf(shape)),
                   [&](engine::World& world) {
                       world.app().screenWidth = shape.width;
                       world.app().screenHeight = shape.height;
                   });
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }, 30.0));
    // The first level's mode card lies over the board until the player is done with it; the
    // controls that stay are the ones the board is framed clear of.
    game.world().input().KeyUp(engine::Key::Enter);
    game.Step();
    LevelLoader& loader = *LevelLoader::Instance;
    loader.delayBeforeLoad = 1e6f;  // the level scene stays; only the camera moves
    CameraMan& director = *SceneController::Instance->cameraMan;
    const engine::Camera& camera = *director.mainCamera;
    const Rect screen{glm::vec2(0.0f), glm::vec2(shape.width, shape.height)};
    std::vector<Rect> controls = LevelButtons(game.world());
    ASSERT_FALSE(controls.empty());
    const std::vector<Rect> reserved = LevelScreenLayout::ReservedRects(shape.width, shape.height);
    for (const Rect& button : controls) {
        bool placed = false;
        for (const Rect& area : reserved)
            placed = placed || Within(button, area);
        EXPECT_TRUE(placed) << "a screen button outside the layout's areas";
    }
    controls.insert(controls.end(), reserved.begin(), reserved.end());

    const auto& chapters = loader.chaptersAsset->Chapters;
    for (std::size_t c = 0; c < chapters.size(); ++c)
        for (std::int32_t l = 0; l < chapters[c].levelsCount; ++l) {
            SCOPED_TRACE("Level_" + std::to_string(c) + "_" + std::to_string(l));
            loader.StartLevel(nullptr, static_cast<std::int32_t>(c), l);
            director.AfterLevelLoad(Tags::SCENE_GAME);
            ASSERT_TRUE(game.RunUntil([&] { return !director.animation.Running(); }, 5.0));
            const auto level = loader.Level();
            ASSERT_TRUE(level);
            std::vector<BoardBounds::Box> parts = BoardBounds::RingPieces(*level);
            ASSERT_EQ(parts.size(), 2u);  // the source and the exit
            parts.push_back(BoardBounds::Interior(*level));
            for (const BoardBounds::Box& part : parts) {
                const Rect seen = OnScreen(camera, part);
                EXPECT_TRUE(Within(seen, screen)) << "off the screen";
                for (const Rect& control : controls)
                    EXPECT_FALSE(Overlap(seen, control)) << "under a control";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LevelView,
                         testing::Values(WindowShape{1280, 720}, WindowShape{800, 600},
                                         WindowShape{720, 1280}, WindowShape{1920, 1080}),
                         [](const auto& info) { return NameOf(info.param); });

// The first level resting in its view; the window turns to portrait and the view is framed for
// it; a pinch afterwards is the player's zoom, which a change of shape leaves alone.
TEST(LevelViewReframing, AWindowThatChangesShapeIsFramedAgainUnlessThePlayerHasZoomed) {
    FlowWorld game(FlowWorld::FreshDataDir("level-view-resize"));
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }, 30.0));
    CameraMan& director = *SceneController::Instance->cameraMan;
    engine::Camera& camera = *director.mainCamera;
    ASSERT_TRUE(game.RunUntil([&] { return !director.animation.Running(); }, 5.0));
    const float landscape = camera.orthographicSize;
    EXPECT_FLOAT_EQ(landscape, director.LevelViewSize());
    engine::Application& app = game.world().app();
    app.screenWidth = 720;
    app.screenHeight = 1280;
    game.Step();
    EXPECT_GT(camera.orthographicSize, landscape);
    EXPECT_FLOAT_EQ(camera.orthographicSize, director.LevelViewSize());
    EXPECT_FLOAT_EQ(director.currentOrtSize, camera.orthographicSize);

    const float pinched = camera.orthographicSize - 0.4f;
    camera.orthographicSize = pinched;
    app.screenWidth = 1280;
    app.screenHeight = 720;
    game.Step();
    EXPECT_FLOAT_EQ(camera.orthographicSize, pinched);
}

// On a portrait screen the menu opens framed to its tall layout's width, with every button and
// numeral of the chapter whole on the screen.
TEST(MenuView, APortraitScreenShowsTheMenuWhole) {
    FlowWorld game(FlowWorld::FreshDataDir("menu-view-portrait"), [](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        world.app().screenWidth = 720;
        world.app().screenHeight = 1280;
    });
    ASSERT_TRUE(game.SettleInMenu());
    const CameraMan& director = *SceneController::Instance->cameraMan;
    const engine::Camera& camera = *director.mainCamera;
    EXPECT_GT(camera.orthographicSize, CameraMan::kMenuSize * director.cameraRate());
    EXPECT_NEAR(camera.orthographicSize, MenuLayout::PortraitViewSize(720, 1280), 1e-3f);
    int seen = 0;
    for (engine::GameObject* object : game.world().AllObjects()) {
        auto* collider = object->GetComponent<engine::Collider>();
        if (!collider || !object->activeInHierarchy())
            continue;
        const glm::vec3 half = 0.5f * collider->size * object->transform().lossyScale();
        for (const glm::vec3 corner :
             {glm::vec3(-half.x, -half.y, 0.0f), glm::vec3(half.x, half.y, 0.0f)}) {
            const glm::vec3 p =
                camera.WorldToScreenPoint(object->transform().TransformPoint(collider->center) +
                                          object->transform().rotation() * corner);
            EXPECT_TRUE(p.x >= 0.0f && p.x <= 720.0f && p.y >= 0.0f && p.y <= 1280.0f)
                << object->name << " at " << p.x << ", " << p.y;
        }
        ++seen;
    }
    EXPECT_GE(seen, 12 + 12 + 4);
}

}  // namespace
}  // namespace aqueduct
