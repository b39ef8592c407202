// The mode card of the level screen, in the built level scene driven by the real scheduler: what
// it says, how it goes, and that it never stands between a finger and a piece.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

engine::GameObject* Card(LevelRun& run) {
    return run.game().world().Find("ModeCard");
}

std::string Line(LevelRun& run, const char* name) {
    engine::GameObject* card = Card(run);
    engine::Transform* line = card ? card->transform().Find(name) : nullptr;
    return line ? line->gameObject().GetComponent<engine::ScreenText>()->text : "(no line)";
}

// Each mode's card names the limit with the level's own allowance and the counts of its stars.
TEST(ModeCard, SaysWhatTheLevelLimitsAndHowItsStarsAreEarned) {
    const struct {
        const char* mode;
        int steps, water;
        const char* title;
        const char* limit;
        const char* stars;
    } cases[] = {
        {"Simple", 0, 0, "No limits", "Turn the pieces until the water reaches the exit.",
         "Take every turn you need: no stars to earn here."},
        {"LimitedSteps", 11, 0, "Limited turns", "Lead the water to the exit in 11 turns.",
         "Win with 7 turns left for ★★★, with 4 for ★★."},
        {"LimitedWater", 0, 12, "Limited water",
         "Water pouring from an open end empties the gauge.",
         "Stay past the gold mark for ★★★, the white for ★★."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        LevelRun run(std::string("card-") + c.mode,
                     LevelRun::Row({0, 90, 0, 90}, c.mode, c.steps, c.water));
        ASSERT_TRUE(run.game().RunUntilEvent("BoardLoadingFinishedEvent"));
        run.game().Step();
        ASSERT_TRUE(Card(run));
        EXPECT_TRUE(Card(run)->activeSelf()) << "shown as the level arrives";
        EXPECT_EQ(Line(run, "Title"), c.title);
        EXPECT_EQ(Line(run, "Limit"), c.limit);
        EXPECT_EQ(Line(run, "Stars"), c.stars);
        EXPECT_EQ(run.game().world().prefs().GetInt(std::string("Mode card seen ") + c.mode, 0), 1);
    }
}

// The card goes when the player says so, when the first turn ends, or when the level ends.
TEST(ModeCard, GoesAtGotItAtEnterAtTheFirstTurnAndAtTheLevelsEnd) {
    const struct {
        const char* name;
        std::function<void(LevelRun&)> act;
    } cases[] = {
        {"Got it", [](LevelRun& run) { ASSERT_TRUE(run.TapScreenObject("ModeCardButton")); }},
        {"Enter",
         [](LevelRun& run) {
             run.game().world().input().KeyUp(engine::Key::Enter);
             run.game().Step();
         }},
        {"the first turn", [](LevelRun& run) { run.TurnAndWait(3); }},
        {"the win",
         [](LevelRun& run) {
             run.TurnAndWait(1);
             run.TurnAndWait(3);
             ASSERT_TRUE(run.game().RunUntilEvent("GameWinEvent"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRun run("card-goes", LevelRun::Row({0, 90, 0, 90}, "Simple", 0, 0));
        ASSERT_TRUE(run.StartPlay());
        engine::Ref<engine::GameObject> card = Card(run);
        ASSERT_TRUE(card && card->activeSelf());
        const std::size_t before = run.game().LineCount();
        c.act(run);
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->activeSelf());
        EXPECT_EQ(run.game().Count("ModeCardClosed", {}, before), 1u);
    }
}

// Only the card's button takes a touch: a touch anywhere else on the card goes on to the board
// below it, as the screen layer hands on what no element of it takes.
TEST(ModeCard, OnlyItsButtonTakesATouch) {
    LevelRun run("card-tap-through", LevelRun::Row({0, 90, 0, 90}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(Card(run) && run.game().world().Find("ModeCardButton"));
    const engine::ScreenRect::Rect card =
        Card(run)->GetComponent<engine::ScreenRect>()->ScreenRectangle();
    const glm::vec2 corner{card.min.x + 20.0f, card.min.y + 20.0f};
    engine::Input& input = run.game().world().input();
    EXPECT_EQ(input.ScreenElementAt(run.game().world(), corner), nullptr)
        << "the card's back takes no touch";
    const engine::ScreenRect::Rect button = run.game()
                                                .world()
                                                .Find("ModeCardButton")
                                                ->GetComponent<engine::ScreenRect>()
                                                ->ScreenRectangle();
    EXPECT_NE(input.ScreenElementAt(run.game().world(), button.Center()), nullptr);
}

}  // namespace
}  // namespace aqueduct
