// The menu's keyboard focus as the player sees it: the frame drawn round the focused control on
// a landscape and a portrait screen, hidden again by a touch.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenRect.h"
#include "game/menu/MenuFocus.h"
#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/SaveFile.h"
#include "game/progress/save/Saves.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

class MenuFocusView : public testing::TestWithParam<Shape> {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("menu-focus");
    std::unique_ptr<FlowWorld> game;

    // The first two levels won, the third open.
    void SetUp() override {
        Saves saves;
        saves.ChaptersData = std::vector<LevelsData>{{{3, 2, -1}, ""}};
        ASSERT_FALSE(SaveFile::WriteAt(dir / "sluvet_save.sav", NrbfWriter().Write(saves)));
        const Shape shape = GetParam();
        game = std::make_unique<FlowWorld>(dir, [shape](engine::World& world) {
            world.prefs().SetInt("First Start", 0);
            world.app().screenWidth = shape.width;
            world.app().screenHeight = shape.height;
        });
        ASSERT_TRUE(game->SettleInMenu());
        game->RunFor(2.0);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void Key(engine::Key key) {
        game->world().input().KeyUp(key);
        game->Step(2);
    }
    MenuFocus& Focus() { return *game->world().FindComponent<MenuFocus>(); }
    // The rectangle round the ring's four edges.
    engine::ScreenRect::Rect Ring() {
        engine::GameObject* ring = game->world().Find("FocusRing");
        EXPECT_TRUE(ring);
        engine::ScreenRect::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (engine::Transform* edge : ring->transform().children()) {
            const auto rect =
                edge->gameObject().GetComponent<engine::ScreenRect>()->ScreenRectangle();
            r.min = glm::min(r.min, rect.min);
            r.max = glm::max(r.max, rect.max);
        }
        return r;
    }
};

// No frame before a key; the first arrow frames the level to play next, whole and snugly (its
// edges the ring's padding and thickness out from the badge); the next arrow moves it; a touch
// hides it.
TEST_P(MenuFocusView, TheFrameShowsRoundTheFocusedControlFromTheFirstKeyUntilATouch) {
    EXPECT_FALSE(game->world().Find("FocusRing"));
    Key(engine::Key::Down);
    ASSERT_TRUE(Focus().focused());
    EXPECT_EQ(Focus().focused()->name, "LevelButton_0_2");
    const auto drawn = MenuFocus::RectOf(*Focus().focused());
    const auto ring = Ring();
    const float reach = (MenuFocus::kRingPadding + 0.5f) * engine::ScreenRect::Scale();
    EXPECT_LE(ring.min.x, drawn.min.x);
    EXPECT_LE(ring.min.y, drawn.min.y);
    EXPECT_GE(ring.max.x, drawn.max.x);
    EXPECT_GE(ring.max.y, drawn.max.y);
    EXPECT_LE(drawn.min.x - ring.min.x, reach);
    EXPECT_LE(ring.max.y - drawn.max.y, reach);
    EXPECT_GT(drawn.max.x - drawn.min.x, 30.0f);

    Key(engine::Key::Left);
    EXPECT_EQ(Focus().focused()->name, "LevelButton_0_1");
    EXPECT_LT(Ring().max.x, ring.max.x);

    game->world().input().PointerDown(3, {5.0f, 5.0f});
    game->Step();
    game->world().input().PointerUp(3, {5.0f, 5.0f});
    game->Step();
    EXPECT_FALSE(game->world().Find("FocusRing"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuFocusView,
                         testing::Values(Shape{"landscape_1280x720", 1280, 720},
                                         Shape{"portrait_412x915", 412, 915}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aqueduct
