// The menu's ways to a made puzzle: the daily puzzle's button shows today's stars and the streak,
// and the quick play panel opens on the last choice and closes again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/menu/QuickPlayPanel.h"
#include "game/puzzles/CalendarDays.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// Each test hands Start its stored preferences, gets a game settled in the menu on 1 March 2027,
// then reads the daily button's text through Status or presses controls through Tap. Start has to
// come first, since game is null until it has run.
class PuzzleEntries : public testing::Test {
  protected:
    std::filesystem::path dir = FlowWorld::FreshDataDir("puzzle-entries");
    std::unique_ptr<FlowWorld> game;

    void Start(const std::function<void(engine::Preferences&)>& prefs) {
        game = std::make_unique<FlowWorld>(dir, [&](engine::World& world) {
            world.app().localDate = {2027, 3, 1};
            // Set before the test's own preferences, so a test that stores the same key wins.
            world.prefs().SetInt("First Start", 0);
            prefs(world.prefs());
        });
        ASSERT_TRUE(game->SettleInMenu());
    }
    void TearDown() override {
        // The game goes before its data folder, so no world is still working on the files when
        // they are deleted.
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // A missing object gives "(none)", so the comparison fails with a readable text instead of a
    // null access.
    std::string Status() {
        engine::GameObject* status = game->world().Find("Status");
        return status ? status->GetComponent<engine::ScreenText>()->text : "(none)";
    }
    // A finger on the middle of a screen control, and the time for its press feel to end.
    void Tap(const std::string& name) {
        engine::GameObject* object = game->world().Find(name);
        ASSERT_TRUE(object) << name;
        const glm::vec2 at = object->GetComponent<engine::ScreenRect>()->ScreenRectangle().Center();
        game->world().input().PointerDown(0, at);
        // One frame runs with the finger down, so press and release do not fall into the same
        // step.
        game->Step();
        game->world().input().PointerUp(0, at);
        game->RunFor(0.5);
    }
};

TEST_F(PuzzleEntries, TheDailyButtonShowsTodaysStarsAndTheStreak) {
    const std::int32_t today = CalendarDays::DayNumber({2027, 3, 1});
    Start([&](engine::Preferences& prefs) {
        // The key carries the date in the form year-month-day; it has to match the world's date
        // for its three stars to show.
        prefs.SetInt("Daily 2027-03-01", 3);
        prefs.SetInt("Daily last day", today);
        prefs.SetInt("Daily streak", 4);
    });
    EXPECT_EQ(Status(), "★★★\n4 days in a row");
}

TEST_F(PuzzleEntries, AStreakEndedYesterdayStillShowsTodayUntilItIsMissed) {
    const std::int32_t today = CalendarDays::DayNumber({2027, 3, 1});
    Start([&](engine::Preferences& prefs) {
        // With no entry for today there is no line of stars, and a count of 1 takes the singular
        // "day".
        prefs.SetInt("Daily last day", today - 1);
        prefs.SetInt("Daily streak", 1);
    });
    EXPECT_EQ(Status(), "1 day in a row");
}

TEST_F(PuzzleEntries, TheQuickPlayPanelOpensOnTheLastChoiceAndCloses) {
    Start([](engine::Preferences& prefs) {
        // The stored numbers are indices into the panel's images: size 2 lights sizeImages[2],
        // difficulty 0 lights difficultyImages[0].
        prefs.SetInt("Quick play size", 2);
        prefs.SetInt("Quick play difficulty", 0);
    });
    QuickPlayPanel& panel = *game->world().FindComponent<QuickPlayPanel>();
    // The panel component is found while closed, because opening and closing switch its content
    // object, not the panel itself.
    EXPECT_FALSE(panel.content->activeSelf());
    Tap("QuickPlayButton");
    ASSERT_TRUE(panel.content->activeSelf());
    EXPECT_EQ(panel.sizeImages[2]->color, QuickPlayPanel::kChosen);
    EXPECT_EQ(panel.sizeImages[0]->color, QuickPlayPanel::kOther);
    EXPECT_EQ(panel.difficultyImages[0]->color, QuickPlayPanel::kChosen);
    Tap("Size_0");
    EXPECT_EQ(panel.sizeImages[0]->color, QuickPlayPanel::kChosen);
    EXPECT_EQ(panel.sizeImages[2]->color, QuickPlayPanel::kOther);
    Tap("QuickPlayCloseButton");
    EXPECT_FALSE(panel.content->activeSelf());
    EXPECT_EQ(game->Count("BeforeSceneUnload"), 0u) << "closing starts nothing";
}

}  // namespace
}  // namespace aqueduct
