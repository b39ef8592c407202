// Tests of the counters' stand: the counters whole, labelled, in their area of every screen.

#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/hud/LevelScreenLayout.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

struct WindowShape {
    int width, height;
};

class CountersStandTest : public testing::TestWithParam<WindowShape> {};

// The plate behind the counters (a unit quad) on screen, and its lowest corner in the world.
struct Seen {
    engine::ScreenRect::Rect rect{glm::vec2(1e9f), glm::vec2(-1e9f)};
    float lowest = 1e9f;
};

Seen SeenPlate(const engine::Transform& plate) {
    Seen seen;
    const engine::Camera& camera = *engine::Camera::main();
    for (const glm::vec2 corner :
         {glm::vec2(-0.5f), glm::vec2(0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, -0.5f)}) {
        const glm::vec3 world = plate.TransformPoint(glm::vec3(corner, 0.0f));
        const glm::vec2 p = glm::vec2(camera.WorldToScreenPoint(world));
        seen.rect.min = glm::min(seen.rect.min, p);
        seen.rect.max = glm::max(seen.rect.max, p);
        seen.lowest = std::min(seen.lowest, world.y);
    }
    return seen;
}

// A turn-limited level on a window of the shape, playing: the plate fills the counters' area,
// stands well above the ground, and carries the turns left under their label.
TEST_P(CountersStandTest, ShowsTheTurnCounterWholeAndLabelledInItsArea) {
    const WindowShape shape = GetParam();
    LevelRun run("counters-" + std::to_string(shape.width),
                 LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0));
    engine::World& world = run.game().world();
    world.app().screenWidth = shape.width;
    world.app().screenHeight = shape.height;
    ASSERT_TRUE(run.StartPlay());
    run.game().Step(2);
    const engine::GameObject* stand = world.Find("LevelCounters");
    ASSERT_TRUE(stand);
    const Seen plate = SeenPlate(*stand->transform().Find("Plate"));
    const auto area =
        LevelScreenLayout::RectOf(LevelScreenLayout::Area::Counters, shape.width, shape.height);
    EXPECT_NEAR(plate.rect.min.x, area.min.x, 1.0f);
    EXPECT_NEAR(plate.rect.max.x, area.max.x, 1.0f);
    EXPECT_NEAR(plate.rect.min.y, area.min.y, 1.0f);
    EXPECT_NEAR(plate.rect.max.y, area.max.y, 1.0f);
    EXPECT_GT(plate.lowest, 1.0f);  // in front of the land, nothing of it in the ground
    const engine::Transform* counter = stand->transform().Find("StepsIndicator");
    ASSERT_TRUE(counter && counter->gameObject().activeInHierarchy());
    EXPECT_EQ(counter->gameObject().GetComponent<engine::TextLabel>()->text, "12");
    EXPECT_EQ(counter->Find("Label")->gameObject().GetComponent<engine::TextLabel>()->text,
              "Turns");
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CountersStandTest,
                         testing::Values(WindowShape{1280, 720}, WindowShape{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(CountersStand, ALevelWithoutLimitsShowsNoStand) {
    LevelRun run("counters-simple", LevelRun::Row({0, 90}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    EXPECT_FALSE(run.game().world().Find("LevelCounters"));
}

}  // namespace
}  // namespace aqueduct
