// Which daily puzzle is played, in the menu and on the level screen of the built game: its date,
// its mode and the difficulty its weekday sets.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Tags.h"
#include "game/puzzles/DailyPuzzle.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

std::string Text(FlowWorld& game, const std::string& parent, const std::string& name) {
    engine::GameObject* holder = game.world().Find(parent);
    engine::Transform* line = holder ? holder->transform().Find(name) : nullptr;
    if (!line || !line->gameObject().activeInHierarchy())
        return "(not shown)";
    return line->gameObject().GetComponent<engine::ScreenText>()->text;
}

const char* ModeTitle(GameModesEnum mode) {
    return mode == GameModesEnum::LimitedSteps   ? "Limited turns"
           : mode == GameModesEnum::LimitedWater ? "Limited water"
                                                 : "No limits";
}

// Saturday's puzzle (the week's difficulty rises from Monday's 3 to Sunday's 9): the menu's
// button and the level screen name the date, the mode and the difficulty.
TEST(DailyPuzzleLine, TheMenuAndTheLevelNameTheDateTheModeAndTheWeekdaysDifficulty) {
    const engine::CalendarDate saturday{2027, 3, 13};
    const std::string mode = ModeTitle(DailyPuzzle::RequestFor(saturday).mode);
    {
        FlowWorld menu(FlowWorld::FreshDataDir("daily-menu"), [&](engine::World& world) {
            world.prefs().SetInt(Tags::FIRST_START, 0);
            world.app().localDate = saturday;
        });
        ASSERT_TRUE(menu.SettleInMenu());
        EXPECT_EQ(Text(menu, "DailyPuzzleButton", "DateAndMode"), "2027-03-13 · " + mode);
        EXPECT_EQ(Text(menu, "DailyPuzzleButton", "DayAndDifficulty"),
                  "Saturday: difficulty 8 of 9");
    }
    FlowWorld level(FlowWorld::FreshDataDir("daily-level"), [&](engine::World& world) {
        for (const char* seen : {"Simple", "LimitedSteps", "LimitedWater"})
            world.prefs().SetInt(std::string("Mode card seen ") + seen, 1);
        world.app().localDate = saturday;
        world.app().launchLink = Tags::LINK_DAILY;
    });
    ASSERT_TRUE(level.RunUntilEvent("SkyBecomeClear", {}, 30.0));
    EXPECT_EQ(Text(level, "DailyPuzzleLine", "DateAndMode"), "Daily puzzle 2027-03-13 · " + mode);
    EXPECT_EQ(Text(level, "DailyPuzzleLine", "DayAndDifficulty"),
              "Saturday: difficulty 8 of 9, rising from Monday to Sunday");
}

}  // namespace
}  // namespace aqueduct
