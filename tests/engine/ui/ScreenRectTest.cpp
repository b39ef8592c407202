// Tests of a screen-layer card that keeps inside its parent: shrunk with what stands on it where
// it is too large for the room, moved in where it stands out, left alone where it fits.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/ScreenRect.h"
#include "support/TestWorld.h"

namespace {

using Rect = engine::ScreenRect::Rect;

TEST(KeepInside, ACardTooLargeShrinksWithItsChildrenAndOneStandingOutIsMovedIn) {
    testing_support::TestWorld t;
    t.world.app().screenWidth = 1280;
    t.world.app().screenHeight = 720;
    auto& screen = t.Create("screen");
    auto& full = screen.AddComponent<engine::ScreenRect>();
    full.anchorMin = {0.0f, 0.0f};
    full.anchorMax = {1.0f, 1.0f};
    auto& card = t.Create("card", &screen.transform());
    auto& rect = card.AddComponent<engine::ScreenRect>();
    rect.keepInside = true;
    rect.insets = {10.0f, 20.0f, 10.0f, 130.0f};
    auto& button = t.Create("button", &card.transform());
    auto& child = button.AddComponent<engine::ScreenRect>();
    child.offset = {0.0f, -100.0f};
    child.size = {200.0f, 50.0f};
    const struct {
        glm::vec2 offset, size;
        Rect expected;
        float scale;
    } cases[] = {
        // Fits: where it was placed.
        {{0.0f, 0.0f}, {400.0f, 300.0f}, {{440.0f, 210.0f}, {840.0f, 510.0f}}, 1.0f},
        // Stands out above: moved down under the top inset.
        {{0.0f, 200.0f}, {400.0f, 300.0f}, {{440.0f, 290.0f}, {840.0f, 590.0f}}, 1.0f},
        // Too tall for the room (570 high): shrunk about its middle, then moved in.
        {{0.0f, 0.0f}, {400.0f, 684.0f}, {{473.33f, 20.0f}, {806.67f, 590.0f}}, 570.0f / 684.0f},
    };
    for (const auto& c : cases) {
        rect.offset = c.offset;
        rect.size = c.size;
        const engine::ScreenRect::Placement placed = rect.Placed();
        EXPECT_NEAR(placed.rect.min.x, c.expected.min.x, 0.05f) << c.size.y;
        EXPECT_NEAR(placed.rect.min.y, c.expected.min.y, 0.05f) << c.size.y;
        EXPECT_NEAR(placed.rect.max.x, c.expected.max.x, 0.05f) << c.size.y;
        EXPECT_NEAR(placed.rect.max.y, c.expected.max.y, 0.05f) << c.size.y;
        EXPECT_NEAR(placed.scale, c.scale, 1e-4f);
        // What stands on the card shrinks and moves with it.
        const Rect on = child.ScreenRectangle();
        EXPECT_NEAR(on.max.x - on.min.x, 200.0f * c.scale, 0.05f);
        EXPECT_NEAR(on.Center().y, placed.rect.Center().y - 100.0f * c.scale, 0.05f);
        EXPECT_NEAR(child.PlacedScale(), c.scale, 1e-4f);
    }
}

}  // namespace
