// Every land's scenery at four window shapes, the window turned from one to the next while the
// level plays: no decoration stands over the level screen's controls or counters or is cut by
// the screen's edge, the land still shows decorations, and its ground fills the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/board/ChaptersAsset.h"
#include "game/flow/CameraMan.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/scenery/LevelEnvironmentScript.h"
#include "support/FlowWorld.h"
#include "support/SceneryBoxes.h"

namespace aqueduct {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {800, 600}, {720, 1280}, {2560, 1080}};

// Where the ground shows on the screen: its slab's box through the camera.
engine::ScreenRect::Rect GroundOnScreen(engine::World& world) {
    engine::ScreenRect::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    const auto* scenery = world.FindComponent<LevelEnvironmentScript>();
    engine::Transform* ground = scenery ? scenery->transform().Find("Meadow") : nullptr;
    const auto* filter = ground ? ground->gameObject().GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh)
        return r;
    for (const glm::vec3& v : filter->mesh->vertices) {
        if (v.y < -0.1f)
            continue;  // the top of the slab
        const glm::vec2 p(engine::Camera::main()->WorldToScreenPoint(ground->TransformPoint(v)));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

class SceneryKeepsClear : public testing::TestWithParam<int> {};

// Even chapters are played in June, odd ones at Christmas, so the season's decorations are
// placed too.
TEST_P(SceneryKeepsClear, AtEveryWindowShapeNoDecorationStandsOverTheControls) {
    const int chapter = GetParam();
    const int level = (chapter * 7) % 12;
    FlowWorld game(FlowWorld::FreshDataDir("scenery-clear-" + std::to_string(chapter)),
                   [&](engine::World& world) {
                       world.prefs().SetInt("First Start", 0);
                       world.app().launchOptions["level"] =
                           std::to_string(chapter) + ":" + std::to_string(level);
                       world.app().localDate = chapter % 2 == 0
                                                   ? engine::CalendarDate{2026, 6, 10}
                                                   : engine::CalendarDate{2026, 12, 24};
                   });
    ASSERT_TRUE(game.RunUntil([&] { return game.skyClearCount() > 0; }, 30.0));
    const CameraMan& director = *SceneController::Instance->cameraMan;
    ASSERT_TRUE(game.RunUntil([&] { return !director.animation.Running(); }, 5.0));
    engine::Application& app = game.world().app();
    for (const Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        app.screenWidth = shape.width;
        app.screenHeight = shape.height;
        game.Step(3);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, director.LevelViewSize());
        for (const std::string& fault : testing_support::SceneryOverControls(game.world()))
            ADD_FAILURE() << fault;
        EXPECT_GE(testing_support::SceneryOnScreen(game.world()).size(), 4u);
        const engine::ScreenRect::Rect ground = GroundOnScreen(game.world());
        EXPECT_TRUE(ground.min.x <= 0.0f && ground.min.y <= 0.0f && ground.max.x >= shape.width &&
                    ground.max.y >= shape.height)
            << "the ground shows from (" << ground.min.x << ", " << ground.min.y << ") to ("
            << ground.max.x << ", " << ground.max.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Lands, SceneryKeepsClear, testing::Range(0, 12),
                         [](const auto& info) { return "chapter_" + std::to_string(info.param); });

}  // namespace
}  // namespace aqueduct
