// At the desktop's window shapes every control of the menu stands whole on the screen and apart
// from the others: each takes the clicks of a square about its middle for itself (the settings
// button never covers a chapter numeral, nor the daily puzzle's button a level).

#include <gtest/gtest.h>

#include <string>

#include "app/TouchReach.h"
#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// A mouse needs less room than a finger, but no less than this.
constexpr float kClickSquare = 30.0f;

struct Shape {
    int width, height;
};

class MenuControlsApart : public testing::TestWithParam<Shape> {};

TEST_P(MenuControlsApart, EveryControlTakesTheClicksAboutItsMiddle) {
    const Shape shape = GetParam();
    FlowWorld game(FlowWorld::FreshDataDir("menu-apart"), [shape](engine::World& world) {
        world.prefs().SetInt("First Start", 0);
        world.app().screenWidth = shape.width;
        world.app().screenHeight = shape.height;
    });
    ASSERT_TRUE(game.SettleInMenu());
    game.RunFor(2.0);
    const auto controls = TouchReach::PressableControls(game.world());
    EXPECT_GE(controls.size(), 12u + 12u + 6u);
    for (const TouchReach::Control& control : controls)
        EXPECT_GE(TouchReach::ReachOf(game.world(), control, kClickSquare), kClickSquare)
            << control.object->name << " at " << control.centre.x << ", " << control.centre.y;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, MenuControlsApart,
                         testing::Values(Shape{1280, 720}, Shape{800, 600}, Shape{720, 1280},
                                         Shape{2560, 1080}, Shape{1280, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace aqueduct
